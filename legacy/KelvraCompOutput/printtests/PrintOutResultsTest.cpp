/*
 * Saves jobs of several marks, prints their calculation summaries to real PDF files and reads
 * those files back with the command line programs qpdf, pdfinfo and pdftotext. SummaryJob carries
 * the flow: addMark writes each mark to the job's member file, and summary prints the file's marks
 * and returns the name of the PDF. The tests then judge the page count, the page a mark lands on
 * and the order of the texts. Tests that need the return value, the failed mark or the progress
 * calls use PrintOutResults_ directly, with a document and page of their own.
 */
#include "PrintFixtures.h"

#include "core/guitests/GuiTestApp.h"

#include "core/print/KXPdfDocument.h"
#include "design/outputs/KelvraCompPDFUnit.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

namespace {

// Standard output comes first and the error output is appended, so a check on the result sees
// both. A program that cannot be started yields an empty text, which makes the positive contains
// checks fail.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

int pdfPages(const QString& file)
{
    // Picks the number out of the "Pages:" line of pdfinfo.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run("pdfinfo", {file}));
    // Without that line the result is -1, which no expected page count equals, so a missing file
    // or program is not taken for an empty document.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Page 0 stands for the whole document; a page from 1 up is passed as both first and last page.
QString pdfText(const QString& file, int page = 0)
{
    QStringList args = {"-layout"};
    if (page > 0)
        args << "-f" << QString::number(page) << "-l" << QString::number(page);
    // The "-" in place of an output file sends the text to standard output, where run collects it.
    args << file << "-";
    return run("pdftotext", args);
}

// The marks of a job saved into the fixture's member file, each a copy of
// the fixture's member under its own name with the changes given.
struct SummaryJob : PrintMember {
    SummaryJob()
    {
        ensureGuiApp();
        KelvraCompPDFUnit::SetViewerOpener(nullptr);
    }

    // The same comp object is changed and saved for each mark, so whatever change sets is still
    // there for the marks added later. A test that alters one mark must set the value back for the
    // next, as the pitch test does with PutPitch(0).
    void addMark(const QString& mark, const std::function<void(TKelvracompData&)>& change = {})
    {
        comp.PutBM_Mark(mark);
        comp.PutPrintComps(true);
        // Called after the mark and the print flag are set, so that a test can override them, and
        // before the save, so that the change reaches the file.
        if (change)
            change(comp);
        comp.SaveCurrentMark(mct_Australia, jobFolder, "JOB", nullptr, nullptr);
    }

    // The portrait form goes through PrintOutResultsToPDF and asks CalcSummaryPDFName for the file
    // it wrote. The landscape form opens the first page itself, because the orientation is chosen
    // in SetPDFNewPage.
    QString summary(bool landscapeFirstPage = false)
    {
        KelvraCompPrintUnit::TPrintObjects o = objects();
        QString failed;
        if (!landscapeFirstPage) {
            KelvraCompPrintUnit::PrintOutResultsToPDF(true, false, false, false, false, 0, o, 0, {}, failed, true);
            return KelvraCompPrintUnit::CalcSummaryPDFName(settings);
        }
        const QString name = jobFolder + "landscape.pdf";
        KXPdfDocument pdf(name);
        KXFont font;
        settings.GetFontRec(font);
        KXCanvas& page = NewKelvraGraf::SetPDFNewPage(pdf, true, font);
        // Takes the resolution and font of the page, since widths measured at other values would
        // not match what is drawn there.
        PrintoutRecordingCanvas measure(Target::Device, page.logicalDpiY());
        measure.setFont(page.font());
        EXPECT_TRUE(KelvraCompPrintUnit::PrintOutResults_(nullptr, &pdf, &page, measure, true, false, false, false,
                                                          false, 0, o, 0, {}, failed, true));
        // Closed before the name is returned, so the programs that read the file find it complete.
        pdf.close();
        return name;
    }
    using Target = KXCanvas::Target;
};

int occurrences(const QString& text, const QString& part)
{
    return static_cast<int>(text.count(part));
}

} // namespace

TEST(PrintOutResults, ThreeSingleAxisMembersShareTwoPortraitPages)
{
    SummaryJob job;
    for (const char* mark : {"B1", "B2", "B3"})
        job.addMark(mark);
    const QString file = job.summary();
    // Stops here if no file was written, as every later check reads it.
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_TRUE(run("qpdf", {"--check", file}).contains("No syntax or stream encoding errors"));
    const QString info = run("pdfinfo", {file});
    EXPECT_TRUE(info.contains("A4")) << qPrintable(info);
    EXPECT_TRUE(info.contains("KELVRAcomp calculation summary Printout")) << qPrintable(info);
    EXPECT_EQ(pdfPages(file), 2);
    const QString first = pdfText(file, 1);
    const QString second = pdfText(file, 2);
    // The text "Mark : B" fits all three marks, so a count of 2 means exactly two members on the
    // first page.
    EXPECT_EQ(occurrences(first, "Mark : B"), 2) << qPrintable(first);
    EXPECT_TRUE(first.contains("Mark : B1") && first.contains("Mark : B2"));
    EXPECT_TRUE(second.contains("Mark : B3"));
    EXPECT_TRUE(first.contains("ADOPT : 300x50 F17 Seasoned Hardwood for B1"));
    // B2 sits below B1 on the same page
    EXPECT_LT(first.indexOf("Mark : B1"), first.indexOf("Mark : B2"));
}

// Three members with no pitch would also need two pages, so the count alone proves little; what
// matters is that B2 is missing from page 1 although there would be room for two.
TEST(PrintOutResults, AMemberWithAPitchAboveTenTakesAWholePage)
{
    SummaryJob job;
    job.addMark("B1", [](TKelvracompData& m) { m.PutPitch(12); });
    job.addMark("B2", [](TKelvracompData& m) { m.PutPitch(0); });
    job.addMark("B3", [](TKelvracompData& m) { m.PutPitch(0); });
    const QString file = job.summary();
    // B1 alone, then B2 and B3 together
    EXPECT_EQ(pdfPages(file), 2);
    EXPECT_FALSE(pdfText(file, 1).contains("Mark : B2"));
    EXPECT_TRUE(pdfText(file, 2).contains("Mark : B3"));
}

// The same three marks that take two portrait pages take three here, one for each.
TEST(PrintOutResults, OnALandscapePageEveryMemberStartsANewPage)
{
    SummaryJob job;
    for (const char* mark : {"B1", "B2", "B3"})
        job.addMark(mark);
    const QString file = job.summary(true);
    EXPECT_EQ(pdfPages(file), 3);
}

TEST(PrintOutResults, AMemberWithBothAxesTakesAPageAndPrintsItsHeadingOnce)
{
    SummaryJob job;
    // One lateral load, with the Y load count set to 1, gives B1 a second axis to print.
    job.addMark("B1", [](TKelvracompData& m) {
        TBeamLoads lateral = beamLoad("A", "U", "0.8");
        m.PutYLoadArray(1, lateral);
        m.PutNumberOfLoadsY(1, false);
    });
    // The lateral load of B1 is still in comp; a count of 0 makes B2 a single axis member again.
    job.addMark("B2", [](TKelvracompData& m) { m.PutNumberOfLoadsY(0, false); });
    const QString file = job.summary();
    EXPECT_EQ(pdfPages(file), 2);
    const QString first = pdfText(file, 1);
    EXPECT_EQ(occurrences(first, "Mark : B1"), 1) << qPrintable(first);
    EXPECT_TRUE(first.contains("X-Axis Actions/Results"));
    EXPECT_TRUE(first.contains("Y-Axis Actions/Results"));
    EXPECT_EQ(occurrences(first, "ADOPT : "), 1);
    // the adopt block follows the Y axis
    EXPECT_GT(first.indexOf("ADOPT : "), first.indexOf("Y-Axis Actions"));
    EXPECT_TRUE(pdfText(file, 2).contains("Mark : B2"));
}

// B1 is sound and B2 names a timber that the database lacks, so the printout has to return false
// and hand back B2, not the first mark, in failed.
TEST(PrintOutResults, ASectionNotFoundStopsThePrintoutAndNamesTheMark)
{
    SummaryJob job;
    job.addMark("B1");
    job.addMark("B2", [](TKelvracompData& m) {
        TTimberRecord t = m.GetTimberRecord();
        t.Timber = QStringLiteral("Unobtainium");
        m.PutTimberRecord(t);
    });
    // Supplies the answers to the message boxes, so that the test runs without a user.
    ScriptedPrompts prompts({mrOk, mrOk});
    ensureGuiApp();
    KelvraCompPrintUnit::TPrintObjects o = job.objects();
    QString failed;
    KXPdfDocument pdf(job.jobFolder + "x.pdf");
    KXFont font;
    job.settings.GetFontRec(font);
    KXCanvas& page = NewKelvraGraf::SetPDFNewPage(pdf, false, font);
    PrintoutRecordingCanvas measure(KXCanvas::Target::Device, page.logicalDpiY());
    EXPECT_FALSE(KelvraCompPrintUnit::PrintOutResults_(nullptr, &pdf, &page, measure, true, false, false, false,
                                                       false, 0, o, 0, {}, failed, true));
    EXPECT_EQ(failed, "B2");
    // Guards the call of first() below, which needs a list that is not empty.
    ASSERT_FALSE(prompts.texts().isEmpty());
    EXPECT_EQ(prompts.texts().first(), "The selected timber \"Unobtainium\" selected for mark B2 was not found in the "
                                       "timber database. Please check the selection for this mark");
    pdf.close();
}

// Turns a position among the combinations applied to the axis into the combination's own number.
// With 2, 5 and 7 applied, position 2 gives 5 and position 3 gives 7. Positions below 1 count as
// the first and give 2, while position 4, past the last, is left as it is.
TEST(GetCorrectCritCaseNumber, CountsTheCombinationsAppliedToTheAxis)
{
    TKelvraCompCalcData calc;
    for (int LC = 1; LC <= 15; ++LC)
        calc.LoadsAppliedXAxis[LC] = LC == 2 || LC == 5 || LC == 7;
    TMemData md;
    md.Axis = LA_Xaxis_;
    struct Case {
        int in, out;
    };
    for (const Case k : {Case{2, 5}, Case{0, 2}, Case{4, 4}, Case{1, 2}, Case{3, 7}, Case{-3, 2}}) {
        // The function changes its argument in place, so it works on a copy and k.in stays
        // available for the message.
        int n = k.in;
        KelvraCompPrintUnit::GetCorrectCritCaseNumber(n, md, calc);
        EXPECT_EQ(n, k.out) << k.in;
    }
}

namespace {

// Keeps every progress call as one text in the order received. The flags of Create appear as 0 or
// 1, and a label is preceded by its line number, as in "2: Printing Beam B2".
struct RecordingStatus final : KelvraCompPrintUnit::TPrintStatus {
    QStringList events;
    void Create(bool gauge, bool cancel) override { events << QString("create %1 %2").arg(gauge).arg(cancel); }
    void Show() override { events << "show"; }
    void WriteLabel(const QString& text, int line) override { events << QString("%1: %2").arg(line).arg(text); }
    void SetGaugeMax(int max) override { events << QString("max %1").arg(max); }
    void SetGauge(int position) override { events << QString("gauge %1").arg(position); }
    void Close() override { events << "close"; }
};

} // namespace

TEST(PrintOutResults, SelectedOnlyTakesTheListedMarksAsWrittenAndReportsProgress)
{
    SummaryJob job;
    job.addMark("B1");
    // The print flag is off here to show that a listed mark is printed regardless of it.
    job.addMark("B2", [](TKelvracompData& m) { m.PutPrintComps(false); });
    job.addMark("B3");
    RecordingStatus status;
    KelvraCompPrintUnit::TPrintObjects o = job.objects();
    // The status object is optional; objects() leaves it unset and the other tests print without
    // one.
    o.Status = &status;
    const QString name = job.jobFolder + "selected.pdf";
    {
        KXPdfDocument pdf(name);
        KXFont font;
        job.settings.GetFontRec(font);
        KXCanvas& page = NewKelvraGraf::SetPDFNewPage(pdf, false, font);
        PrintoutRecordingCanvas measure(KXCanvas::Target::Device, page.logicalDpiY());
        QString failed;
        // b3 differs from B3 only in letter case: not printed; B2 is
        // printed although its print flag is off
        EXPECT_TRUE(KelvraCompPrintUnit::PrintOutResults_(nullptr, &pdf, &page, measure, true, true, true, true, false,
                                                          0, o, 0, {"B2", "b3"}, failed, true));
        pdf.close();
    }
    const QString text = pdfText(name);
    EXPECT_TRUE(text.contains("Mark : B2"));
    EXPECT_FALSE(text.contains("Mark : B1"));
    EXPECT_FALSE(text.contains("Mark : B3"));
    EXPECT_EQ(status.events.first(), "create 1 1");
    EXPECT_TRUE(status.events.contains("max 2"));
    EXPECT_TRUE(status.events.contains("2: Analysing Beam B2"));
    EXPECT_TRUE(status.events.contains("2: Printing Beam B2"));
    EXPECT_TRUE(status.events.contains("gauge 66"));
    EXPECT_EQ(status.events.last(), "close");
}

// Such a member still gets its heading and its X axis actions, but no ADOPT block, since no
// section was designed.
TEST(PrintOutResults, AnAnalyseOnlyMemberIsPrintedWithCombinationOne)
{
    SummaryJob job;
    job.addMark("B1", [](TKelvracompData& m) { m.PutAnalyseLoadsOnly(true); });
    const QString file = job.summary();
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains("Mark : B1"));
    EXPECT_TRUE(text.contains("X-Axis Actions"));
    EXPECT_FALSE(text.contains("ADOPT"));
}

TEST(PrintOutResults, NotesTooWideForTheTextColumnPutTheDiagramsUnderThemAndFillThePage)
{
    SummaryJob job;
    job.addMark("B1", [](TKelvracompData& m) {
        // a magnitude far wider than three fifths of the page at 6 points
        TBeamLoads wide = beamLoad("A", "U", "0.1+0.1+0.1+0.1+0.1+0.1+0.1+0.1+0.1+0.1+0.1+0.1+0.1+0.1+0.1+0.1+0.1+"
                                              "0.1+0.1+0.1+0.1+0.1+0.1+0.1+0.1+0.1+0.1+0.1+0.1+0.1+0.1+0.1");
        m.PutXLoadArray(3, wide);
        // The count is raised to 3 so that the wide load in place 3 is used.
        m.PutNumberOfLoadsX(3, false);
    });
    // Back to two loads: the wide one is no longer counted, and B2 has notes of normal width.
    job.addMark("B2", [](TKelvracompData& m) { m.PutNumberOfLoadsX(2, false); });
    const QString file = job.summary();
    EXPECT_TRUE(run("qpdf", {"--check", file}).contains("No syntax or stream encoding errors"));
    // B1 fills its page; B2 starts the next
    EXPECT_EQ(pdfPages(file), 2);
    EXPECT_FALSE(pdfText(file, 1).contains("Mark : B2"));
    EXPECT_TRUE(pdfText(file, 2).contains("Mark : B2"));
}
