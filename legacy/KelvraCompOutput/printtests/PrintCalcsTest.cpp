/*
 * Runs the calculation printout into real PDFs and checks page counts, text and document details
 * with command line tools. PrintCalcs is tested on a document the test opens itself,
 * PrintCalcsToPDF on the file it names from the settings. Further tests cover the question asked
 * before a file is replaced and the search for a point by its distance. Failures are brought about
 * by an unknown timber with an empty length, and the message boxes are answered by scripted
 * prompts.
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

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

struct CalcsMember : PrintMember {
    CalcsMember()
    {
        ensureGuiApp();
        KelvraCompPDFUnit::SetViewerOpener(nullptr);
    }

    // PrintCalcs onto a PDF of its own; the pages written
    int print(int first, int last, int location = -1, bool* result = nullptr)
    {
        KXPdfDocument pdf(jobFolder + "calcs.pdf");
        KXFont font;
        settings.GetFontRec(font);
        KXCanvas& page = NewKelvraGraf::SetPDFNewPage(pdf, false, font);
        // Measures at the resolution of the page, so that measured and drawn sizes agree.
        PrintoutRecordingCanvas measure(KXCanvas::Target::Device, page.logicalDpiY());
        const bool ok = KelvraCompPrintUnit::PrintCalcs(nullptr, &pdf, &page, measure, first, last, false, false,
                                                        false, LA_Xaxis_, objects(), 0, location, false, true);
        if (result)
            *result = ok;
        const int pages = pdf.pageCount();
        pdf.close();
        return pages;
    }
};

} // namespace

TEST(PrintCalcs, NoCriticalCombinationYetCalculatesAndPrintsItsPage)
{
    CalcsMember m;
    m.calculate();
    // The range 0 to 0 asks for the critical combination. None is known at this point, so
    // PrintCalcs has to find it itself.
    ASSERT_EQ(m.calc.GetXCritCaseNumber(), 0);
    bool ok = false;
    EXPECT_EQ(m.print(0, 0, -1, &ok), 1);
    EXPECT_TRUE(ok);
    // Dead+Live governs the over-stressed member: its page is printed
    const QString text = run("pdftotext", {"-layout", m.jobFolder + "calcs.pdf", "-"});
    EXPECT_TRUE(text.contains("Dead+Live")) << qPrintable(text.left(3000));
}

TEST(PrintCalcs, ARangeGivesOnePagePerCombinationAndAnEmptyRangeNone)
{
    CalcsMember m;
    m.prepare();
    ASSERT_NE(m.calc.GetXCritCaseNumber(), 0);
    EXPECT_EQ(m.print(1, 2), 2);
    bool ok = false;
    // From 3 to 1 there is nothing to print, which still counts as success.
    EXPECT_EQ(m.print(3, 1, -1, &ok), 1);   // the caller's page only
    EXPECT_TRUE(ok);
}

TEST(PrintCalcs, ACalculationErrorPrintsNothingAndSaysWhy)
{
    CalcsMember m;
    TTimberRecord t = m.comp.GetTimberRecord();
    t.Timber = QStringLiteral("Unobtainium");
    m.comp.PutTimberRecord(t);
    m.comp.PutBM_lengthXAxis("");
    // Eight OK answers are more than enough for the messages on the way; the check below looks at
    // the last one shown.
    ScriptedPrompts prompts(QList<TModalResult>(8, mrOk));
    bool ok = true;
    EXPECT_EQ(m.print(0, 0, -1, &ok), 1);
    EXPECT_FALSE(ok);
    ASSERT_FALSE(prompts.texts().isEmpty());
    EXPECT_EQ(prompts.texts().last(), "An error has occured while calculation Beam B1\nCalculations not printed out");
}

TEST(PrintCalcsToPDF, WritesTheCriticalCalculationFile)
{
    CalcsMember m;
    m.prepare();
    KelvraCompPrintUnit::PrintCalcsToPDF(1, 2, false, false, false, LA_Xaxis_, m.objects(), 0, 1500, false, true);
    const QString file = KelvraCompPrintUnit::CriticalCalcPDFName(m.settings);
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_TRUE(run("qpdf", {"--check", file}).contains("No syntax or stream encoding errors"));
    const QString info = run("pdfinfo", {file});
    EXPECT_TRUE(info.contains("KELVRAcomp critical calculation Printout")) << qPrintable(info);
    EXPECT_TRUE(info.contains("A4")) << qPrintable(info);
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2"))) << qPrintable(info);
    const QString text = run("pdftotext", {"-layout", file, "-"});
    EXPECT_TRUE(text.contains("Dead+Live")) << qPrintable(text.left(2000));
    // detailed at the point 1500 mm along the member
    EXPECT_TRUE(text.contains(QRegularExpression("Calculation for .* at 1500\\S*mm from the LHE")))
        << qPrintable(text.left(3000));

    // with the detail option the point's lines are left out
    QFile::remove(file);
    KelvraCompPrintUnit::PrintCalcsToPDF(1, 2, false, false, false, LA_Xaxis_, m.objects(), 0, 1500, true, true);
    EXPECT_FALSE(run("pdftotext", {"-layout", file, "-"}).contains("Calculation for "));
}

TEST(PrintCalcsToPDF, AFailedPrintoutLeavesNoFile)
{
    CalcsMember m;
    m.comp.PutBM_lengthXAxis("");
    TTimberRecord t = m.comp.GetTimberRecord();
    t.Timber = QStringLiteral("Unobtainium");
    m.comp.PutTimberRecord(t);
    ScriptedPrompts prompts(QList<TModalResult>(8, mrOk));
    KelvraCompPrintUnit::PrintCalcsToPDF(0, 0, false, false, false, LA_Xaxis_, m.objects(), 0, -1, false, true);
    // The name must stay free after a failure, so that no empty or partial PDF is taken for a
    // result.
    EXPECT_FALSE(QFile::exists(KelvraCompPrintUnit::CriticalCalcPDFName(m.settings)));
}

TEST(CreatePDFClass, AsksBeforeReplacingAFile)
{
    ensureGuiApp();
    TestFolder folder;
    TKelvraSystemData settings(folder.path());
    const QString name = folder.file("a.pdf");
    folder.write("a.pdf", "old");
    {
        // The answers are used in order: No to the question, then OK to the notice that no PDF was
        // made. The old file must keep its content.
        ScriptedPrompts prompts({mrNo, mrOk});
        EXPECT_EQ(KelvraCompPDFUnit::CreatePDFClass(settings, name, "T", nullptr, nullptr), nullptr);
        ASSERT_EQ(prompts.texts().size(), 2);
        EXPECT_EQ(prompts.texts()[0], "The file \"" + name + "\" already exists. Do you wish to overwrite this file?");
        EXPECT_EQ(prompts.texts()[1], "PDF not created.");
        EXPECT_EQ(folder.read("a.pdf"), "old");
    }
    ScriptedPrompts prompts({mrYes});
    EXPECT_NE(KelvraCompPDFUnit::CreatePDFClass(settings, name, "T", nullptr, nullptr), nullptr);
    // After Yes the old file is gone, and creating the object alone does not write the new one
    // yet.
    EXPECT_FALSE(QFile::exists(name));
}

TEST(PointAtLocation, TakesTheFirstPointAtThatDistanceWhateverItsSign)
{
    PointList points;
    // Both -1500 and 1500 match a search for 1500, and the one earlier in the list wins.
    for (int d : {0, 750, -1500, 1500, 3000}) {
        PointRec p;
        p.dist = d;
        points.push_back(p);
    }
    const PointRec* at = KelvraCompPrintUnit::PointAtLocation(&points, 1500);
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->dist, -1500);
    EXPECT_EQ(KelvraCompPrintUnit::PointAtLocation(&points, 3000)->dist, 3000);
    // -1 stands for no location and matches nothing. Distances must be equal, so 1000 does not
    // fall back to the nearest point at 750, and a null list gives null.
    EXPECT_EQ(KelvraCompPrintUnit::PointAtLocation(&points, -1), nullptr);
    EXPECT_EQ(KelvraCompPrintUnit::PointAtLocation(&points, 1000), nullptr);
    EXPECT_EQ(KelvraCompPrintUnit::PointAtLocation(nullptr, 0), nullptr);
}
