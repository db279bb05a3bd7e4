/*
 * Prints a job of three marks to a real PDF and examines the result with the command line tools
 * qpdf, pdfinfo and pdftotext. The job is written by windFile, found through the settings and
 * printed by CalcWindPressures onto the canvas of a KXPdfDocument. The document has to be closed
 * before the tools can read it. After that the test works on extracted text alone: page by page
 * for borders and unsplit blocks, then over all pages together for the number of headings.
 */
#include "WindPrintFixture.h"

#include "core/files/TKXWriter.h"
#include "core/print/KXFontMap.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "core/print/NewKelvraGraf.h"
#include "dialogs/TKelvraCompStatusDlg.h"
#include "testsupport/ScriptedPrompts.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace WindPrintFixture;

namespace {

// Waits up to 60 seconds and returns standard output followed by standard error in one string. A
// process that crashes gives the code -1 in place of an exit code.
QString run(const QString& program, const QStringList& arguments, int* code = nullptr)
{
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(60000);
    if (code)
        *code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

// Reads the count from the "Pages:" line of pdfinfo, so "Pages:   5" gives 5. Without such a line
// it gives 0, which the minimum page check of the test then catches.
int pageCount(const QString& file)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), {file}));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString pageText(const QString& file, int page)
{
    // The same number as first and last page limits the text to one page. The -layout option keeps
    // table columns side by side as printed, and the final "-" sends the text to standard output,
    // where run() collects it.
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                             QString::number(page), QStringLiteral("-layout"), file,
                                             QStringLiteral("-")});
}

// A job file of the given marks.
QByteArray windFile(const QList<TWindInputData>& marks)
{
    QByteArray bytes;
    TKXWriter writer(&bytes);
    writer.WriteInteger(3);
    // The reader needs the count before the records, so it comes from the list itself and cannot
    // differ from the loop below.
    writer.WriteInteger(static_cast<qint32>(marks.size()));
    for (const TWindInputData& m : marks)
        RazadodozoDataClass::WriteRecord(writer, m);
    return bytes;
}

} // namespace

// The whole printout of a job of three marks (two 2002 houses and a 1989
// shed) to one PDF document through the printer object's PDF target, as
// the report pipeline calls it (the print date of the settings, page
// numbers from 1).
TEST(WindPdf, AJobOfThreeMarksGoesToPdfWithBordersOnEveryPageAndNoBlockSplit)
{
    ensureGuiApp();
    Settings settings;
    TestFolder out;
    TWindProcess a;
    hip2002(a, QStringLiteral("H1"));
    a.windInputData().Description = QStringLiteral("Front house");
    TWindProcess b;
    hip2002(b, QStringLiteral("H2"));
    // H2 departs from the defaults of H1, so the job holds a gable house as well as a hip house.
    b.GetInputRecord2002()->RoofTypeB = Gable;
    b.GetInputRecord2002()->RoofTypeD = Gable;
    b.GetInputRecord2002()->WallAOrientation = 0;
    b.GetInputRecord2002()->UseDifferentTerrainCategory = true;
    TWindProcess c;
    enclosed1989(c, true);
    c.windInputData().Mark = QStringLiteral("S3");
    settings.folder.write(QStringLiteral("JOB.WND"),
                          windFile({a.GetWindInputData(), b.GetWindInputData(), c.GetWindInputData()}));
    settings.data->PutLastFileDetails(settings.folder.path(), QStringLiteral("JOB"));
    settings.data->PutCompany(QStringLiteral("Lumora Test Timber"));

    const QString file = out.file(QStringLiteral("wind.pdf"));
    KXPdfDocument pdf(file);
    KXFont font;
    settings.data->GetFontRec(font);
    KXCanvas& canvas = NewKelvraGraf::SetPDFNewPage(pdf, false, font);
    QImage device(8, 8, QImage::Format_RGB32);
    // QImage takes dots per metre: 300 dots per inch is 300 / 0.0254, about 11811.
    device.setDotsPerMeterX(qRound(300 / 0.0254));
    device.setDotsPerMeterY(qRound(300 / 0.0254));
    // Holds a pointer to the image, which must therefore be declared first and outlive it.
    KXPainterCanvas trial(&device);

    TWindProcess wp;
    TRazadoDozoCalcData calc;
    TClientData client;
    client.PutJob(QStringLiteral("Wind job"));
    client.PutRefNo(QStringLiteral("R-17"));
    PrintLocRec loc;
    ScriptedPrompts prompts;
    CreateKelvraCompStatusDlg(nullptr, false, false);
    const bool ok = CalcWindPressures(canvas, trial, &pdf, loc, u'P', wp, calc, *settings.data, client, true, false,
                                      nullptr, 0, 0, settings.folder.path(), nullptr, nullptr, false);
    // The text is read while the window still exists, and the window is closed before the first
    // ASSERT. A failed ASSERT leaves the test at once and would otherwise leave the window open
    // for later tests.
    const QString status = currentKelvraCompStatusDlg() ? currentKelvraCompStatusDlg()->lineText(1) : QString();
    CloseKelvraCompStatusDlg();
    ASSERT_TRUE(ok);
    ASSERT_TRUE(pdf.close());
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'|').toStdString();
    // Marks print in file order, so the line still names the last one.
    EXPECT_EQ(status, QStringLiteral("Printing Building S3"));

    int code = -1;
    run(QStringLiteral("qpdf"), {QStringLiteral("--check"), file}, &code);
    EXPECT_EQ(code, 0);
    const int pages = pageCount(file);
    // Three marks that each begin a page need at least three pages.
    ASSERT_GE(pages, 3);
    EXPECT_EQ(pages, pdf.pageCount());

    QString all;
    for (int p = 1; p <= pages; ++p) {
        const QString text = pageText(file, p);
        SCOPED_TRACE(p);
        // the border's title block and the job file under it on every page
        EXPECT_TRUE(text.contains(QStringLiteral("Lumora Test Timber")));
        EXPECT_TRUE(text.contains(QStringLiteral("JOB.KJX")));
        // The word boundary stops page 1 from accepting "Page : 12". Capital letters may stand
        // before the number.
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Page : [A-Z]*%1\\b").arg(p)))) << text.toStdString();
        // a direction block starts and ends on the same page: the 2002
        // view with its table down to the local pressure extent, the 1989
        // sheet down to the internal pressure row
        const int views = text.count(QRegularExpression(QStringLiteral("Wind blowing on wall [A-D],")));
        EXPECT_EQ(views, text.count(QStringLiteral("CALCULATED PARAMETERS")));
        EXPECT_EQ(views, text.count(QStringLiteral("Local Press Extent")));
        const int sheets = text.count(QRegularExpression(QStringLiteral("Wind blowing on wall [A-D] +\\(")));
        EXPECT_EQ(sheets, text.count(QStringLiteral("Internal Pressure")));
        EXPECT_EQ(views + sheets, text.count(QStringLiteral("PRESSURES PERPENDICULAR TO SURFACE")));
        all += text;
    }
    EXPECT_EQ(all.count(QStringLiteral("WIND LOADS TO AS1170.2 - 2002")), 2);
    EXPECT_EQ(all.count(QStringLiteral("WIND LOADS TO AS1170.2 - 1989 DETAILED PROCEDURE")), 1);
    EXPECT_TRUE(all.contains(QStringLiteral("Building Mark : H1, Front house")));
    EXPECT_TRUE(all.contains(QStringLiteral("Building Mark : H2")));
    EXPECT_TRUE(all.contains(QStringLiteral("Building Mark : S3")));
    // the two houses print the input summary and four walls each; the shed
    // the four directions it analyses
    for (const char* wall : {"A", "B", "C", "D"}) {
        // Once for each house; the shed's heading has no comma and is counted separately below.
        EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("Wind blowing on wall %1,").arg(QLatin1String(wall)))), 2)
            << wall;
        EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("Wind blowing on wall %1 +\\(").arg(QLatin1String(wall)))), 1)
            << wall;
    }
    // One for each of the two houses and one for each of the shed's four directions.
    EXPECT_EQ(all.count(QStringLiteral("STRUCTURE GEOMETRY")), 2 + 4);
    // Two houses with four walls each; the 1989 sheets add none.
    EXPECT_EQ(all.count(QStringLiteral("CALCULATED PARAMETERS")), 8);
    EXPECT_TRUE(all.contains(QStringLiteral("NORTH")));
    EXPECT_TRUE(all.contains(QStringLiteral("(North Wall)")));
    // each mark starts a page of its own: nothing of the mark before it
    // stands above its heading
    int marksSeen = 0;
    for (int p = 1; p <= pages; ++p) {
        const QString text = pageText(file, p);
        const int at = text.indexOf(QStringLiteral("Building Mark : "));
        // A page that continues a mark has no heading and is passed over.
        if (at < 0)
            continue;
        ++marksSeen;
        const QString above = text.left(at);
        EXPECT_FALSE(above.contains(QStringLiteral("Wind blowing"))) << p;
        EXPECT_FALSE(above.contains(QStringLiteral("PRESSURES"))) << p;
    }
    // Only the first heading on a page is found, so two marks sharing a page would bring this down
    // to 2.
    EXPECT_EQ(marksSeen, 3);
}
