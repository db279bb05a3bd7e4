// The design mark printout: one mark's calculation block with its section
// and model picture on a 300 dpi page image (target under 50 ms), and the
// print of all 200 marks of a job into a PDF, several to a page with their
// pictures (target under 20 s).
#include "bench/BenchGuiApp.h"
#include "core/files/KXFont.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "engine/mark/MasterMark.h"
#include "engine/mark/VanrCalculateMark.h"
#include "design/outputs/DesignOutPut1.h"
#include "dialogs/KXImageInput.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

QString shippedData() { return QStringLiteral(LUMORA_SOURCE_DIR "/data/"); }

// Into must end with a slash, because the relative path is joined straight onto it: "BMP/BR1.PCT"
// becomes Into + "BMP/BR1.PCT".
void copyOfShippedData(const QString& Into)
{
    const QDir from(shippedData());
    QDirIterator it(from.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = Into + from.relativeFilePath(source);
        // QFile::copy creates no folders, so the target's folder has to exist before the copy.
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
}

// A calculated bearer of the shipped model with a note.
void designedMark(const QString& folder, TDesignData& D, TKelvracompData& K)
{
    D.InitDesignRecord();
    D.PutMark(QStringLiteral("B1"));
    D.PutMasterMark(QStringLiteral("BR1"));
    // The model is loaded first, because the timber, the spacing and the dimension values below
    // are read from K.
    DesignCalc::LoadMasterMark(mct_Australia, folder, QStringLiteral("BR1"), K, true, D);
    // R is a separate record: nothing changed in it reaches D until PutDesignDataRecord is called.
    TDesignRecord R = D.GetDesignDataRecord();
    const TTimberRecord& t = K.GetTimberRecord();
    R.Timber = t.Timber;
    R.Grade = t.Grade;
    R.Depth = t.Depth;
    R.Width = t.Width;
    R.NumberOf = t.NumberOf;
    R.Spacing = K.GetSpacing();
    // The model counts its variables from 1 and the record's array from 0, so variable 18 lands in
    // DimensionValues[17].
    for (int i = 1; i <= 18; ++i)
        R.DimensionValues[i - 1] = K.GetVariableArrayvalue(i);
    R.Notes = QStringLiteral("Bearer under the living room wall");
    // The record has to be back in D before the calculation, which works on D and K and does not
    // see R.
    D.PutDesignDataRecord(R);
    DesignCalc::VanrCalculateInputs in;
    in.SystemPath = folder;
    bool tooMany = false;
    DesignCalc::VanrCalculateMark(in, D, K, nullptr, nullptr, tooMany);
}

void BM_OneMarkBlock(benchmark::State& state)
{
    // The application object comes first, since the fonts and the text drawn below need one.
    ensureGuiApp<QApplication>();
    ScriptedPrompts prompts;
    TestFolder folder;
    // The benchmark works on a copy in its own folder, so the settings, the model and the picture
    // are all taken from there and the source tree is not written to.
    copyOfShippedData(folder.path());
    TLumoraSystemData system(folder.path(), nullptr);
    TLumoraClientdata client;
    client.Init(false);
    TDesignData D;
    TKelvracompData K;
    designedMark(folder.path(), D, K);
    TKXImageInput picture;
    picture.Load(folder.path() + QStringLiteral("BMP/BR1.PCT"));
    DesignOutPut1::SetImageInputFromDesignData(picture, D, K, true);
    // An A4 page at 300 dpi: 210 mm / 25.4 * 300 gives 2480 pixels across and 297 mm gives 3508
    // down.
    QImage page(2480, 3508, QImage::Format_RGB32);
    // 300 dots per inch / 0.0254 m gives 11811 dots per metre. The resolution is set before the
    // painter is opened on the image, because point sizes are turned into pixels by it: 8 point is
    // about 33 pixels here.
    page.setDotsPerMeterX(11811);
    page.setDotsPerMeterY(11811);
    QPainter painter(&page);
    KXPainterCanvas canvas(&page, &painter);
    KXFont font;
    system.GetFontRec(font);
    for (auto _ : state) {
        // Each pass starts on a white page, with the font set again and the location back at 100,
        // 100, so that every pass prints the same block at the same place.
        page.fill(Qt::white);
        canvas.setFont(QFont(QStringLiteral("Arial"), 8));
        PrintLocRec loc;
        loc.TopX = 100;
        loc.TopY = 100;
        DesignOutPut1::PrintDesignMark(canvas, nullptr, folder.path(), false, nullptr, client, true, u'P', &picture,
                                       1100, system, K, D, loc);
        benchmark::DoNotOptimize(loc);
    }
}
BENCHMARK(BM_OneMarkBlock)->Unit(benchmark::kMillisecond);

void BM_TwoHundredMarksToPdf(benchmark::State& state)
{
    ensureGuiApp<QApplication>();
    ScriptedPrompts prompts;
    TestFolder folder;
    copyOfShippedData(folder.path());
    const QString jobPath = folder.path() + QStringLiteral("Jobs/");
    QDir().mkpath(jobPath);
    TLumoraSystemData system(folder.path(), nullptr);
    // The print below is given no job name, only the system data, so the folder and name put here
    // must be those the marks are saved under.
    system.PutLastFileName(jobPath, QStringLiteral("BIG"));
    TLumoraClientdata client;
    client.Init(false);
    {
        TDesignData D;
        TKelvracompData K;
        // The bearer is calculated once. The loop below changes only its Mark, so the 200 saved
        // marks B1 to B200 share one set of results and the set-up needs no further calculation.
        designedMark(folder.path(), D, K);
        QList<TDesignRecord> records;
        for (int i = 1; i <= 200; ++i) {
            TDesignRecord R = D.GetDesignDataRecord();
            R.Mark = QStringLiteral("B%1").arg(i);
            D.PutDesignDataRecord(R);
            D.SaveMark(jobPath, QStringLiteral("BIG"), folder.path());
        }
    }
    // This image is never shown or saved. It only gives the second canvas a device with the 300
    // dpi resolution, for which 8 by 8 pixels are enough.
    QImage hidden(8, 8, QImage::Format_RGB32);
    hidden.setDotsPerMeterX(11811);
    hidden.setDotsPerMeterY(11811);
    QPainter hiddenPainter(&hidden);
    KXPainterCanvas measure(&hidden, &hiddenPainter);
    KXFont font;
    system.GetFontRec(font);
    int pages = 0;
    for (auto _ : state) {
        // Each pass writes a new document under the same file name, and its first page has to be
        // opened to get the canvas that the print draws on.
        KXPdfDocument pdf(folder.path() + QStringLiteral("BIG.pdf"));
        KXCanvas& canvas = NewKelvraGraf::SetPDFNewPage(pdf, false, font);
        TKXImageInput picture;
        DesignOutPut1::PrintDesignMarksOfTakeoff(canvas, measure, false, nullptr, client, true, &picture, &pdf,
                                                 nullptr, system, folder.path());
        // The pages are counted while the document is still open, and the count is reported after
        // the loop.
        pages = pdf.pageCount();
        pdf.close();
    }
    state.counters["pages"] = pages;
}
// A pass prints the whole job, so the number of passes is fixed at one and not left to the library
// to raise.
BENCHMARK(BM_TwoHundredMarksToPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
