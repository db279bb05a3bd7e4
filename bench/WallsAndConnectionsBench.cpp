// A free-standing wall checked at 1 mm steps down a 3 m wall, and the
// steel connection section of a job's report to PDF: 50 connections, each
// designed and drawn while it is printed.
#include "BenchGuiApp.h"

#include "core/files/KXFont.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "legacy/KelvraCompOutput/KELVRAConnectDataClass.h"
#include "legacy/KelvraCompOutput/KELVRAConnectionOutput.h"
#include "legacy/KelvraCompOutput/RammedDataClass.h"
#include "legacy/KelvraCompOutput/RammedOutPut.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_EarthWallCheckAt1mmSteps(benchmark::State& state)
{
    RammedDataClass::TRammedEarthData data;
    RammedDataClass::TInputRecord& r = data.InputRecord;
    r.RammedEarthWeight = 20;
    r.WallThickness = 300;
    r.WallHeight = 3000;
    r.SurchargeUniformLoad = 5;
    r.SurchargeWallHeight = 300;
    r.TensionCrackDepth = 1;
    r.Increment = 1;
    for (auto _ : state) {
        RammedOutPut::CalculateCurrent(false, data);
        benchmark::DoNotOptimize(data.CritAns);
    }
    state.counters["critX"] = data.GetCritX();
}

void BM_FiftyConnectionsToPdf(benchmark::State& state)
{
    ensureGuiApp();
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    const QString steel = QStringLiteral(LUMORA_SOURCE_DIR "/data/");
    TKelvraSystemData settings(folder);
    TClientData client;
    KXFont font;
    settings.GetFontRec(font);
    KELVRAConnectDataClass::ConnectionDataCollectionClass joints;
    for (int i = 1; i <= 50; ++i) {
        auto c = std::make_unique<KELVRAConnectDataClass::TConnectionDataClass>();
        c->p_Number = i;
        c->p_Notes = QStringLiteral("Portal knee K%1").arg(i);
        c->UBEndPlateData.AppliedMoment = 40 + 5 * i;
        c->UBEndPlateData.HaunchRecord.EndDepth = i % 2 ? 0 : 120;
        c->UBEndPlateData.RafterAngle = i % 10;
        joints.p_ConnectionDataList.push_back(std::move(c));
    }
    int pages = 0;
    for (auto _ : state) {
        KXPdfDocument pdf(folder + QStringLiteral("joints.pdf"));
        KXCanvas* page = &NewKelvraGraf::SetPDFNewPage(pdf, false, font);
        KXPdfDocument measureDoc(folder + QStringLiteral("measure.pdf"));
        KXCanvas& measure = NewKelvraGraf::SetPDFNewPage(measureDoc, false, font);
        KELVRAConnectionOutput::PrintKELVRAConnectionData(page, measure, &pdf, nullptr, settings, client, joints, 0,
                                                          folder, steel);
        pages = pdf.pageCount();
        pdf.close();
        measureDoc.close();
    }
    state.counters["pages"] = pages;
}

} // namespace

BENCHMARK(BM_EarthWallCheckAt1mmSteps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiftyConnectionsToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
