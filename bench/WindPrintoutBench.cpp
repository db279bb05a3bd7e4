// Twenty marks of the 2002 edition printed from the job's wind file to one
// PDF document by the wind printout's run: the checks, the calculation, the
// trial layout of every block on the measuring canvas and the pages.
// Target: under 5 s.
#include "BenchGuiApp.h"

#include "core/files/KXFont.h"
#include "core/files/TKXWriter.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "legacy/KelvraCompOutput/RazadoDozoResults.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "testsupport/ScriptedPrompts.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace RazadodozoDataClass;
using RazadoDozoCalculateDataClass::TRazadoDozoCalcData;

namespace {

constexpr int MarkCount = 20;

// marks of every roof type, orientation and internal condition
TWindInputData mark(int n)
{
    TWindProcess process;
    process.DefaultSetup(true, true);
    TWindInputData data = process.GetWindInputData();
    data.Mark = QStringLiteral("W%1").arg(n);
    data.depth = 8 + n;
    data.bredth = 6 + n % 5;
    data.wall_height = 2.4 + 0.1 * (n % 4);
    T2002InputRecord& r = data.InputRecord2002;
    const TBuildingType types[] = {Hip, Gable, Skillon, D_Gable};
    r.BuildingType = r.RoofTypeB = r.RoofTypeD = types[n % 4];
    r.SetbackB = r.SetbackD = 1.2;
    r.RoofPitchA = r.RoofPitchC = 5 + 5 * (n % 7);
    r.RoofPitchB = r.RoofPitchD = 25;
    r.Region = static_cast<RegionType>(n % 11);
    r.WallAOrientation = n % 9;
    r.UseDifferentTerrainCategory = n % 2 == 0;
    r.TerrainCategory = 1 + (n % 7) * 0.5;
    r.PermeableWalls = {false, true, n % 2 == 0, false, false, false, false};
    r.DominentOpeningCondition = n % 5;
    r.DominentOpeningRatio = n % 5;
    r.ElevatedBuilding = n % 3 == 0;
    r.ElevatedBuildingHeightAB = r.ElevatedBuildingHeightCD = 0.9;
    return data;
}

void BM_WindPrintout2002ToPdf(benchmark::State& state)
{
    ensureGuiApp();
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    {
        QFile file(folder + QStringLiteral("JOB.WND"));
        file.open(QIODevice::WriteOnly);
        TKXWriter writer(&file);
        writer.WriteInteger(3);
        writer.WriteInteger(MarkCount);
        for (int n = 1; n <= MarkCount; ++n)
            WriteRecord(writer, mark(n));
    }
    TKelvraSystemData settings(folder);
    settings.PutLastFileDetails(folder, QStringLiteral("JOB"));
    TClientData client;
    client.PutJob(QStringLiteral("Twenty houses"));
    ScriptedPrompts prompts; // the questions of the checks take their default answers
    int pages = 0;
    for (auto _ : state) {
        KXPdfDocument pdf(folder + QStringLiteral("wind.pdf"));
        KXFont font;
        settings.GetFontRec(font);
        KXCanvas& canvas = NewKelvraGraf::SetPDFNewPage(pdf, false, font);
        QImage device(8, 8, QImage::Format_RGB32);
        device.setDotsPerMeterX(qRound(300 / 0.0254));
        device.setDotsPerMeterY(qRound(300 / 0.0254));
        KXPainterCanvas trial(&device);
        TWindProcess process;
        TRazadoDozoCalcData calc;
        PrintLocRec location;
        if (!RazadoDozoResults::CalcWindPressures(canvas, trial, &pdf, location, u'P', process, calc, settings, client,
                                                  true, false, nullptr, 0, 0, folder, nullptr, nullptr, true))
            state.SkipWithError("a mark failed its checks");
        pages = pdf.pageCount();
        if (!pdf.close())
            state.SkipWithError("the PDF could not be written");
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_WindPrintout2002ToPdf)->Unit(benchmark::kMillisecond);

} // namespace
