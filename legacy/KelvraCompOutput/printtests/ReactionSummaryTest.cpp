/*
 * Checks the member reaction report at three levels: the helpers that work out columns and size
 * texts, the rows drawn on a recording canvas, and a finished PDF. Members form a chain of TMember
 * linked by next, built by hand in MemberList or read from a job's member file by
 * SetupSummaryPointers. PrintOutReactions draws the chain, and linesOf turns the recorded texts
 * into rows joined by " | " that the tests compare. Whoever holds the head of a chain must release
 * it with DisposeSummaryPointers. Reactions are indexed by support and then by combination, both
 * from 1.
 */
#include "PrintFixtures.h"

#include "core/guitests/GuiTestApp.h"
#include "core/print/KXPdfDocument.h"
#include "legacy/KelvraCompOutput/KelvraCompSummaryUnit.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

using namespace KelvraCompSummaryUnit;

namespace {

// Local to this source through the unnamed namespace, so it does not clash with functions of the
// same name in other tests.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

// A list of hand-made members, freed with the fixture.
struct MemberList {
    // Head of the chain and its owner; last merely marks where the next member is attached.
    TMember* first = nullptr;
    TMember* last = nullptr;
    ~MemberList() { DisposeSummaryPointers(first); }
    // Appends a member with default timber values and returns it by reference, so that a test can
    // go on to fill in reactions or change fields while it is already in the chain.
    TMember& add(const QString& mark, const QString& spans, int combinations)
    {
        auto* m = new TMember;
        (last ? last->next : first) = m;
        // Moved only after the new member is linked, because the link is made through the old
        // last; in an empty list the member becomes first instead.
        last = m;
        m->Mark = mark;
        m->Length = spans;
        m->NumCombs = combinations;
        m->Mat = u'T';
        m->Plys = 2;
        m->Height = 240;
        m->Thk = 45;
        m->Grade = QStringLiteral("F17");
        m->Timber = QStringLiteral("Seasoned Hardwood");
        m->PrintCalcs = true;
        // Labels start at index 1, like the combinations they name.
        for (int j = 1; j <= combinations; ++j)
            m->HeadLabel[j] = QStringLiteral("LC%1").arg(j);
        return *m;
    }
};

// One canvas receives the report and a second one serves for measuring. The settings are built
// from the folder's path, so folder has to be declared before them.
struct Report {
    PrintoutRecordingCanvas canvas;
    PrintoutRecordingCanvas measure;
    TestFolder folder;
    TKelvraSystemData settings{folder.path() + u'/'};
    PrintLocRec loc{100, 100, 0, 0, 0};

    Report()
    {
        // Both canvases get the same font, otherwise the measured widths would not fit the drawn
        // texts.
        canvas.setFont(arial(8));
        measure.setFont(arial(8));
        // With this rounding the expected texts have two decimals below 10 and one from 10 up: 7.5
        // becomes 7.50 and 12.34 becomes 12.3.
        settings.PutForceRound({2, 1, 10.0});
    }
    // The canvas keeps what it has received, so a second call on the same Report would mix the
    // rows of both; each test prints once per Report.
    QStringList print(const TMember* list, bool unfactored)
    {
        int offset = 0;
        PrintOutReactions(nullptr, nullptr, canvas, measure, loc, u'S', list, nullptr, offset, QString(), settings,
                          unfactored);
        return linesOf(canvas);
    }
    // Compares whole texts, so a count of "10" does not include "10.0".
    int count(const QString& text) const
    {
        int n = 0;
        for (const auto& t : canvas.texts)
            n += t.text == text;
        return n;
    }
};

} // namespace

// A beam has one support more than it has spans, and the words r, R and 1 between spans are not
// spans. A negative span is a cantilever and takes one support away: "-900 3600" has two spans,
// three ends and two supports. Twelve spans would give 13, which is held to MaxSupports.
TEST(ReactionSummary, SupportColumnsStripMarkersAndCantilevers)
{
    const struct {
        const char* spans;
        int columns;
        const char* stripped;
    } cases[] = {
        {"3600 4200", 3, "3600 4200"},
        {"3600 r 4200", 3, "3600 4200"},
        {"3600 1 4200 R", 3, "3600 4200"},
        {"-900 3600", 2, "-900 3600"},
        {"3000", 2, "3000"},
        // more words than the tables have supports: the first ten only
        {"100 200 300 400 500 600 700 800 900 1000 1100 1200", MaxSupports, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SupportColumns(QString::fromLatin1(c.spans)), c.columns) << c.spans;
        // The row with too many spans has no expected text and checks the column count alone.
        if (c.stripped) {
            EXPECT_EQ(StripOutRigidSupports(QString::fromLatin1(c.spans)), QString::fromLatin1(c.stripped));
        }
    }
}

TEST(ReactionSummary, SizeLinesOfTimberSteelAndAnalysis)
{
    TMember t;
    t.Plys = 2;
    t.Height = 240;
    t.Thk = 45;
    t.Grade = "F17";
    t.Timber = "Seasoned Hardwood";
    EXPECT_EQ(SizeLines(t), QStringList({"2/240x45 F17", "Seasoned Hardwood"}));
    // When grade and timber are the same text, as for this manufactured member, it is shown once,
    // after the number of plies and without the height and thickness.
    t.Manufactured = true;
    t.Grade = t.Timber = "LVL13";
    // The replacement turns the expected text into "2/LVL13", for two plies.
    EXPECT_EQ(SizeLines(t), QStringList({"1/LVL13"}).replaceInStrings("1/", "2/"));
    TMember s;
    s.Mat = u'S';
    s.Plys = 1;
    s.Timber = "310UB40.4";
    s.Grade = "300";
    EXPECT_EQ(SizeLines(s), QStringList({"1/310UB40.4", "Grade 300"}));
    // Analyse only takes precedence over the section: the steel member that just gave two lines
    // now gives one.
    s.AnalyseOnly = true;
    EXPECT_EQ(SizeLines(s), QStringList({"Analyse Only"}));
}

// Factored report of a two-span beam with a lateral reaction in its second
// combination and a cantilever beam: the rows, the support columns and no
// load column.
TEST(ReactionSummary, FactoredReportRows)
{
    MemberList list;
    TMember& a = list.add("B1", "3600 r 4200", 2);
    a.DesignInLS = true;
    // Row 0 and column 0 are padding, so that i and j can be used unchanged as support and
    // combination.
    const double ax[4][3] = {{}, {0, 5.25, 7.5}, {0, 12.34, 20}, {0, 3.5, -1.25}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 2; ++j)
            a.ActualXReactions[i][j] = ax[i][j];
    a.ActualYReactions[2][1] = 0.0004; // below the rounding threshold: no lateral row
    a.ActualYReactions[2][2] = 0.75;
    TMember& b = list.add("C1", "-900 3600", 1);
    b.ActualXReactions[1][1] = 2.5;
    b.ActualXReactions[2][1] = 4.0;
    b.ActualXReactions[3][1] = 99; // no such support: the cantilever removes a column
    // The flag does not keep C1 out of this report; its row is expected below.
    b.PrintCalcs = false;

    Report r;
    const QStringList lines = r.print(list.first, false);
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines.at(0), "MEMBER REACTION REPORT");
    EXPECT_TRUE(lines.at(1).startsWith("Design")) << lines.at(1).toStdString();
    EXPECT_TRUE(lines.at(1).endsWith("Reactions (kN)")) << lines.at(1).toStdString();
    EXPECT_EQ(lines.at(2), "Mark | Size | Length | Method | Axis | LC | 1 | 2 | 3");
    // The marker r stays in the Length column but adds no support column, so three reactions
    // follow.
    EXPECT_EQ(lines.at(3), "B1 | 2/240x45 F17 | 3600 r 4200 | L.S. | Vertical | LC1 | 5.25 | 12.3 | 3.50")
        << lines.at(3).toStdString();
    // The second line of the size falls on the row of the second combination, where the mark is
    // not repeated.
    EXPECT_EQ(lines.at(4), "Seasoned Hardwood | Vertical | LC2 | 7.50 | 20.0 | -1.25") << lines.at(4).toStdString();
    // Only the second combination has a lateral row, as 0.75 is above the threshold; its other
    // supports show 0.00.
    EXPECT_EQ(lines.at(5), "Lateral | 0.00 | 0.75 | 0.00") << lines.at(5).toStdString();
    EXPECT_EQ(lines.at(6), "C1 | 2/240x45 F17 | -900 3600 | W.S. | Vertical | LC1 | 2.50 | 4.00")
        << lines.at(6).toStdString();
    // Two combinations of B1 and one of C1.
    EXPECT_EQ(r.count("Vertical"), 3);
    EXPECT_EQ(r.count("Lateral"), 1);
    // The 99 set for the third support of C1 would be printed in this form.
    EXPECT_EQ(r.count("99.0"), 0);
    EXPECT_TRUE(r.canvas.textsWith("Load (kN)").isEmpty());
    EXPECT_TRUE(r.canvas.textsWith("RH Axial").isEmpty());
    // positive values stand one "-" to the right of where negatives start
    const auto* neg = r.canvas.firstText("-1.25");
    const auto* pos = r.canvas.firstText("3.50");
    ASSERT_TRUE(neg && pos);
    EXPECT_EQ(pos->x - neg->x, NewKelvraGraf::GetMyTextWidth(r.canvas, "-"));
    // a rule between the members, a rule under the headings
    EXPECT_EQ(r.canvas.lines.size(), 2);
    EXPECT_GT(r.loc.BotX, r.canvas.firstText("3")->x);
}

// The unfactored report prints the elastic values, has no method column,
// and an axial load brings the load column with its value on both rows.
TEST(ReactionSummary, UnfactoredReportWithAxialLoads)
{
    MemberList list;
    TMember& a = list.add("P1", "2700", 1);
    // A factored value that must not appear; the check for "9.00" below would find it if the wrong
    // set were printed.
    a.ActualXReactions[1][1] = 9.0;
    a.ElasticXReactions[1][1] = 6.0;
    a.ElasticXReactions[2][1] = 6.5;
    a.ElasticYReactions[1][1] = 1.5;
    a.ElasticAxial[1] = -14.2;
    Report r;
    const QStringList lines = r.print(list.first, true);
    EXPECT_EQ(lines.at(0), "UNFACTORED MEMBER REACTION REPORT");
    EXPECT_TRUE(r.canvas.textsWith("Method").isEmpty());
    EXPECT_TRUE(r.canvas.textsWith("Design").isEmpty());
    EXPECT_TRUE(r.canvas.textsWith("W.S.").isEmpty());
    EXPECT_EQ(r.count("Load (kN)"), 1);
    EXPECT_EQ(r.count("RH Axial"), 1);
    // Once on the vertical row and once on the lateral row of the single combination.
    EXPECT_EQ(r.count("-14.2"), 2);
    EXPECT_EQ(r.count("9.00"), 0);
    EXPECT_TRUE(hasLine(lines, "P1 | 2/240x45 F17 | 2700 | Vertical | LC1 | 6.00 | 6.50 | -14.2")) << lines.join('\n').toStdString();
    EXPECT_TRUE(hasLine(lines, "Seasoned Hardwood | Lateral | 1.50 | 0.00 | -14.2")) << lines.join('\n').toStdString();
}

// The list from a job's member file: reactions and sizes as the members
// keep them; a span text of twelve words keeps to the ten supports.
TEST(ReactionSummary, ListFromTheMemberFile)
{
    PrintMember job("3600 4200");
    job.prepare();
    job.comp.PutPrintComps(true);
    job.comp.SaveCurrentMark(mct_Australia, job.jobFolder, "JOB", nullptr, nullptr);
    // Read before comp is altered for B2, so that the values belong to B1 as saved.
    const double r2 = job.comp.GetActualReacts(2, 1, LA_Xaxis_);
    const double e3 = job.comp.GetElasticReacts(3, 2, LA_Xaxis_);
    // A reaction of zero would also match a list that was never filled.
    ASSERT_NE(r2, 0.0);
    job.comp.PutBM_Mark("B2");
    job.comp.PutBM_lengthXAxis("100 200 300 400 500 600 700 800 900 1000 1100 1200");
    // Support i gets the reaction i, which makes the last printed column easy to recognise.
    for (int i = 1; i <= MaxSupports; ++i)
        job.comp.PutElasticReacts(i, 1, LA_Xaxis_, i);
    job.comp.PutPrintComps(false);
    job.comp.SaveCurrentMark(mct_Australia, job.jobFolder, "JOB", nullptr, nullptr);

    TKelvracompData member;
    TKelvraCompCalcData calc;
    // With no mark list both marks are returned, including B2 whose print flag is off.
    TMember* list = SetupSummaryPointers(job.design, calc, member, shippedData(), job.settings, nullptr, nullptr,
                                         nullptr);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->next, nullptr);
    EXPECT_EQ(list->next->next, nullptr);
    // The order of the chain is not assumed; each member is found by its mark.
    const TMember& b1 = list->Mark == "B1" ? *list : *list->next;
    const TMember& b2 = list->Mark == "B1" ? *list->next : *list;
    EXPECT_EQ(b1.Length, "3600 4200");
    EXPECT_DOUBLE_EQ(b1.ActualXReactions[2][1], r2);
    EXPECT_DOUBLE_EQ(b1.ElasticXReactions[3][2], e3);
    EXPECT_GE(b1.NumCombs, 2);
    EXPECT_TRUE(b1.PrintCalcs);
    EXPECT_EQ(b1.Grade, "F17");
    EXPECT_EQ(b1.Height, 300);
    EXPECT_EQ(b1.Thk, 50);
    EXPECT_EQ(SizeLines(b1), QStringList({"1/300x50 F17", "Seasoned Hardwood"}));
    EXPECT_FALSE(b2.PrintCalcs);
    EXPECT_DOUBLE_EQ(b2.ElasticXReactions[MaxSupports][1], MaxSupports);
    Report r;
    // The unfactored report is used because B2 had its elastic reactions set.
    r.print(list, true);
    // the heading of the tenth support and its reaction, no eleventh
    EXPECT_EQ(r.count("10"), 1);
    EXPECT_EQ(r.count("10.0"), 1);
    EXPECT_EQ(r.count("11"), 0);

    // a mark list of one mark
    const QStringList marks{"B1"};
    // A second chain, separate from the first, that has to be released on its own.
    TMember* one = SetupSummaryPointers(job.design, calc, member, shippedData(), job.settings, &marks, nullptr,
                                        nullptr);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->next, nullptr);
    // The pointer is passed by reference and comes back null. The references b1 and b2 point into
    // the other chain and must not be used once that is released.
    DisposeSummaryPointers(one);
    EXPECT_EQ(one, nullptr);
    DisposeSummaryPointers(list);
    EXPECT_EQ(list, nullptr);
}

// Printed to a PDF: pages with border and headings, both reports, the
// long list running onto further pages.
TEST(ReactionSummary, PrintedToPDF)
{
    ensureGuiApp();
    MemberList list;
    for (int n = 1; n <= 40; ++n) {
        TMember& m = list.add(QStringLiteral("B%1").arg(n), "3600 4200", 3);
        for (int j = 1; j <= 3; ++j)
            for (int i = 1; i <= 3; ++i)
                m.ActualXReactions[i][j] = m.ElasticXReactions[i][j] = n + i * 0.25 + j;
        // Only the factored axial load is set, enough to bring the load column into the first
        // report.
        m.ActualAxial[2] = -3.5;
    }
    TestFolder folder;
    TKelvraSystemData settings(folder.path() + u'/');
    settings.PutForceRound({2, 1, 10.0});
    const QString name = folder.path() + "/reactions.pdf";
    {
        KXPdfDocument pdf(name);
        KXFont font;
        settings.GetFontRec(font);
        // Both reports go into one document, each beginning on a new page.
        for (bool unfactored : {false, true}) {
            KXCanvas& page = NewKelvraGraf::SetPDFNewPage(pdf, false, font);
            PrintoutRecordingCanvas measure(KXCanvas::Target::Device, page.logicalDpiY());
            const QSize size = pdf.pageSizePixels();
            // The area is the whole page in pixels, and the bottom reported back must still lie
            // within it.
            PrintLocRec loc{0, 0, size.width(), size.height(), 0};
            int offset = 0;
            PrintOutReactions(nullptr, &pdf, page, measure, loc, u'P', list.first, nullptr, offset,
                              folder.path() + u'/', settings, unfactored);
            EXPECT_LE(loc.BotY, size.height());
        }
        pdf.close();
    }
    // Keeps a copy for viewing when the variable names a path; QFile::copy does not replace a file
    // that already exists there.
    if (qEnvironmentVariableIsSet("KEEP_PDF"))
        QFile::copy(name, qEnvironmentVariable("KEEP_PDF"));
    EXPECT_TRUE(run("qpdf", {"--check", name}).contains("No syntax or stream encoding errors"));
    // Takes the rest of the line after "Pages:". If the label is missing the number becomes 0 and
    // the next check fails.
    const int pages = run("pdfinfo", {name}).section("Pages:", 1).trimmed().section('\n', 0, 0).toInt();
    // Two reports of one page each would give 2, so 4 shows that the list ran on.
    EXPECT_GE(pages, 4);
    const QString text = run("pdftotext", {"-layout", name, "-"});
    EXPECT_TRUE(text.contains("MEMBER REACTION REPORT"));
    EXPECT_TRUE(text.contains("UNFACTORED MEMBER REACTION REPORT"));
    EXPECT_TRUE(text.contains("Reactions (kN)"));
    EXPECT_TRUE(text.contains("Load (kN)"));
    // The column headings are repeated on further pages, so "Mark" occurs at least as often as
    // there are pages.
    EXPECT_GE(text.count("Mark"), pages);
    EXPECT_TRUE(text.contains("B40"));
    EXPECT_TRUE(text.contains("43.5")); // B40, support 2, LC3: 40 + 0.5 + 3
}
