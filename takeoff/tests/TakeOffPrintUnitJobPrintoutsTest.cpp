/*
 * Runs the real schedules of a sample job through the whole-job PDF and DXF output and checks
 * their order, contents and costs in what is read back. JoinedJob supplies the job data together
 * with the schedule routines that printAllToPdf and PrintToDXF take as an argument. Two tests work
 * closer to the routines: one compares a level's computed cost with the total its printout gives,
 * the other prints the by-others schedule over several pages. PDF checks are skipped when no page
 * text can be read, whereas the drawing is parsed by DxfStructure.
 */
#include "takeoff/outputs/TakeOffPrintUnitJobPrintouts.h"

#include "core/print/KXPdfDocument.h"
#include "drawing/tests/DxfStructure.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "takeoff/outputs/TakeOffOutputsObject.h"
#include "takeoff/outputs/TakeOffPrintUnitOrder.h"
#include "takeoff/outputs/TakeOffPrintUnitSchedules2.h"
#include "takeoff/outputs/TakeOffScheduleUnitOrder.h"
#include "takeoff/tests/PrintJobFixture.h"
#include "takeoff/tests/PrintPageFixture.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace TakeOffPrintUnit;

namespace {

// The order routines joined as the program joins them.
struct JoinedJob : PrintJob {
    TakeOffOutputsObject outputs;
    // Bundles the routines for one output run. It is given the address of this struct's client, so
    // the JoinedJob must stay alive while the result is in use. Both callers below leave the
    // printer null, as they write a PDF or a drawing.
    JobSchedulePrintouts schedules(TKELVRAPrinter* printer = nullptr)
    {
        return JobSchedules(folder.path(), job, settings, &client, printer);
    }
};

// The titles the whole-job print and the drawing show, in the order the
// pages follow each other; the first title found names a page.
const QStringList Titles = {"FLOOR BEAM PLAN, 1st Floor",
                            "FLOOR JOIST PLAN, 1st Floor",
                            "SERVICE PLAN, 1st Floor",
                            "SERVICE SCHEDULE, 1st Floor",
                            "FLOOR JOIST PLAN, 2nd Floor",
                            "SERVICE PLAN, 2nd Floor",
                            "SERVICE SCHEDULE, 2nd Floor",
                            "MEMBER SCHEDULE, 1st Floor",
                            "BRACKET SCHEDULE, 1st Floor",
                            "PRE-CUT PENETRATION SCHEDULE, 1st Floor",
                            "MEMBER SCHEDULE, 2nd Floor",
                            "ORDER SCHEDULE, 1st Floor",
                            "CUTTING SCHEDULE, 1st Floor",
                            "ORDER SCHEDULE, 2nd Floor",
                            "CUTTING SCHEDULE, 2nd Floor",
                            "ITEMS SUPPLIED BY OTHERS SCHEDULE, 2nd Floor"};

TEST(JobOrderRoutines, ALevelsCostAndItsOrderPrintoutGiveTheSameTotal)
{
    JoinedJob j;
    // 4.8 m of 240x45 at 5.00 a metre on level 1, 3.6 m x 10 of 190x45 on
    // level 2; the member by others is not ordered
    const struct {
        int level;
        // Worked out by hand: 4.8 x 5.00 = 24.0 for level 1 and 10 x 3.6 x 5.00 = 180.0 for level
        // 2.
        double total;
    } cases[] = {{1, 24.0}, {2, 180.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // The cost is first computed without drawing anything, then compared with the printout's
        // total, so the two ways of adding up must agree.
        const double cost = TakeOffScheduleUnit::GetOverAllCost(j.folder.path(), j.job, j.fixture.settings, j.client,
                                                                j.settings, c.level, nullptr);
        EXPECT_NEAR(cost, c.total, 1e-9);
        // Declared inside the loop because the draw changes these values and the second level must
        // not start from the first one's.
        int maxX = 2000;
        int maxY = 0;
        TNewNumNails nails;
        TselectRectList rects;
        PrintLocRec area;
        double printed = 0.0;
        ASSERT_TRUE(DisplayOrderSchedule(j.measure, nullptr, nullptr, maxY, maxX, c.level, j.job.GetStartMemberSchedule(),
                                         nullptr, 'S', nails, true, true, false, false, false, false, false, false,
                                         true, false, false, false, false, 0, 0, j.folder.path(), &j.client,
                                         &j.settings, nullptr, &j.job, rects, area, printed, nullptr, false,
                                         QString()));
        EXPECT_NEAR(printed, cost, 1e-9);
        // The job keeps a total per level as well, which has to match once the schedule has been
        // drawn.
        EXPECT_NEAR(j.job.GetOrderScheduleCost(c.level), cost, 1e-9);
    }
}

TEST(JobSchedules, PrintAllShowsTheRealSchedulesInTheirOrder)
{
    JoinedJob j;
    int pageNumber = 0;
    const QList<PdfPage> pages = j.printAllToPdf(j.schedules(), QStringLiteral("job-schedules.pdf"), pageNumber);
    if (pages.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QStringList titles;
    // Reduces each page to the first title found on it, so the result has one item per page, in
    // page order.
    for (const PdfPage& p : pages)
        titles << firstMarker(p, Titles);
    // Joined into one string so that a failure shows the whole sequence; a missing, extra or
    // swapped page makes the two differ.
    EXPECT_EQ(titles.join(u'|').toStdString(), Titles.join(u'|').toStdString());
    // titles and pages run in parallel, so the position of a title is also the position of its
    // page.
    const auto text = [&](const QString& title) { return pageText(pages.at(titles.indexOf(title))); };
    EXPECT_TRUE(text("MEMBER SCHEDULE, 1st Floor").contains(QStringLiteral("FB1")));
    EXPECT_TRUE(text("MEMBER SCHEDULE, 2nd Floor").contains(QStringLiteral("J1")));
    EXPECT_TRUE(text("BRACKET SCHEDULE, 1st Floor").contains(QStringLiteral("HB9")));
    EXPECT_TRUE(text("ORDER SCHEDULE, 2nd Floor").contains(QStringLiteral("190x45")));
    // The 240x45 on level 2 is supplied by others: it must be missing from the order and appear in
    // the by-others schedule instead.
    EXPECT_FALSE(text("ORDER SCHEDULE, 2nd Floor").contains(QStringLiteral("240x45")));
    EXPECT_TRUE(text("ITEMS SUPPLIED BY OTHERS SCHEDULE, 2nd Floor").contains(QStringLiteral("240x45")));
    EXPECT_TRUE(text("ITEMS SUPPLIED BY OTHERS SCHEDULE, 2nd Floor").contains(ByOthersScheduleNote));
}

// The drawing's order differs from the PDF's: here the order schedules of both floors come before
// the cutting schedules, while the printed pages follow one floor's order schedule with its
// cutting schedule.
TEST(JobSchedules, TheDrawingHoldsTheRealSchedulesInTheirOrder)
{
    JoinedJob j;
    const QString name = QStringLiteral("JOB.DXF");
    ASSERT_TRUE(PrintToDXF(j.measure, false, j.folder.path(), j.folder.path(), name, j.job, j.settings,
                           j.fixture.settings, &j.client, j.schedules()));
    keepPdf(j.folder.file(name), QStringLiteral("job-schedules.dxf"));
    const DxfStructure dxf = DxfStructure::read(j.folder.read(name));
    ASSERT_TRUE(dxf.error.isEmpty()) << dxf.error.toStdString();
    ASSERT_EQ(dxf.entities.size(), 1);
    QList<QPair<double, QString>> texts;
    // The schedule texts are read from a named block, not from the drawing's top-level entities,
    // of which there is just one.
    for (const DxfStructure::Entity& e : dxf.blocks.value(DxfScheduleBlock))
        if (e.type == QStringLiteral("TEXT"))
            texts.append({-e.value(20).toDouble(), e.value(1)});
    // Gives the position of the first text that contains the wanted one. A text that is not there
    // records a failure and returns -1, so the comparison can go on.
    auto y = [&](const QString& text) {
        for (const auto& t : texts)
            if (t.second.contains(text))
                return t.first;
        ADD_FAILURE() << "no text " << text.toStdString();
        return -1.0;
    };
    // plans per floor, then member, bracket and penetration schedules per
    // floor, then the order, cutting and by-others schedules of all floors
    const QStringList order = {"SERVICE SCHEDULE, 2nd Floor",   "MEMBER SCHEDULE, 1st Floor",
                               "BRACKET SCHEDULE, 1st Floor",   "PRE-CUT PENETRATION SCHEDULE, 1st Floor",
                               "MEMBER SCHEDULE, 2nd Floor",    "ORDER SCHEDULE, 1st Floor",
                               "ORDER SCHEDULE, 2nd Floor",     "CUTTING SCHEDULE, 1st Floor",
                               "CUTTING SCHEDULE, 2nd Floor",   "ITEMS SUPPLIED BY OTHERS SCHEDULE, 2nd Floor",
                               ByOthersScheduleNote};
    // Compares neighbours, strictly: 11 texts make 10 pairs, and two titles at the same height
    // would fail.
    for (int i = 1; i < order.size(); ++i)
        EXPECT_LT(y(order[i - 1]), y(order[i])) << order[i - 1].toStdString() << " above " << order[i].toStdString();
}

TEST(ByOthersSchedule, TitleAndHeadingsRepeatOnEveryPageAndTheNoteEndsTheTable)
{
    PrintJob j;
    QList<TSchedulePointer> list;
    // Sixty different sizes, from 2/100x45 to 2/159x45, fill more than one page and can be told
    // apart in the text.
    for (int i = 0; i < 60; ++i) {
        TSchedulePointer e = PrintJob::timber(QStringLiteral("B%1").arg(i), 1, QStringLiteral("2/%1x45").arg(100 + i),
                                              QStringLiteral("3.6"), 1, 0.0);
        e.ByOthers = true;
        list << e;
    }
    // the same label without its count joins the first record
    TSchedulePointer same = PrintJob::timber(QStringLiteral("C1"), 1, QStringLiteral("100x45"), QStringLiteral("4.2"),
                                             3, 0.0);
    // With B0's 2/100x45 listed as 100x45, this member belongs to the same record, so its 4.2
    // length must appear without a second 100x45 label.
    same.ByOthers = true;
    list << same;
    const QString file = j.folder.file(QStringLiteral("others.pdf"));
    {
        // The document's scope ends before the file is read back.
        KXPdfDocument pdf(file);
        pdf.newPage(QPageSize(QPageSize::A4), QPageLayout::Landscape);
        int height = 0;
        int width = 0;
        EXPECT_TRUE(ShowOrderByOthersSchedule(nullptr, j.measure, &pdf, u'P', &j.settings, &j.job, &j.client, nullptr,
                                              1, 0, 0, j.folder.path(), height, width, list));
        // a floor without such members prints nothing
        EXPECT_FALSE(ShowOrderByOthersSchedule(nullptr, j.measure, &pdf, u'P', &j.settings, &j.job, &j.client,
                                               nullptr, 2, 0, 0, j.folder.path(), height, width, list));
        // Closed only after the call for floor 2, so anything that call had added to the document
        // would be in the pages checked below.
        pdf.close();
    }
    keepPdf(file, QStringLiteral("others.pdf"));
    const QList<PdfPage> pages = pdfWords(file);
    if (pages.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    ASSERT_GE(pages.size(), 2);
    QString all;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p);
        const QString text = pageText(pages[p]);
        EXPECT_TRUE(text.contains(QStringLiteral("ITEMS SUPPLIED BY OTHERS SCHEDULE, 1st Floor")));
        EXPECT_TRUE(text.contains(QStringLiteral("DESCRIPTION SUPPLY LENGTH NUMBER OF")));
        // Tests both directions at once: the note must be on the last page and on none before it.
        EXPECT_EQ(text.contains(ByOthersScheduleNote), p == pages.size() - 1);
        all += text + u' ';
    }
    // every record once, in list order; 100x45 with both members' lines
    qsizetype from = 0;
    for (int i = 0; i < 60; ++i) {
        // The blanks on both sides require the label to stand alone, so a printed "2/100x45" would
        // not match.
        const QString label = QStringLiteral(" %1x45 ").arg(100 + i);
        const qsizetype at = all.indexOf(label, from);
        ASSERT_GE(at, 0) << label.toStdString();
        // A second match anywhere later means that a record was repeated or that the two 100x45
        // members were not joined.
        EXPECT_EQ(all.indexOf(label, at + 1), -1) << label.toStdString();
        from = at;
    }
    // Either way of writing the length is accepted, since only its presence matters here.
    EXPECT_TRUE(all.contains(QStringLiteral("4.200")) || all.contains(QStringLiteral("4.2")));
}

} // namespace

// With costs and unit costs shown, the whole-job drawing prices each item
// in its COST column as the order schedule printout does: 4.8 m at 5.00 a
// metre on level 1, 10 x 3.6 m at 5.00 a metre on level 2, and the floor
// totals those costs add up to.
TEST(JobSchedules, TheDrawingsOrderSchedulesShowEachItemsCost)
{
    JoinedJob j;
    // Both switches are set before schedules() is called and the drawing is written, as the cost
    // column and the totals depend on them.
    j.settings.PutShowCost(true);
    j.settings.PutShowUnitCost(true);
    const QString name = QStringLiteral("COSTS.DXF");
    ASSERT_TRUE(PrintToDXF(j.measure, false, j.folder.path(), j.folder.path(), name, j.job, j.settings,
                           j.fixture.settings, &j.client, j.schedules()));
    const DxfStructure dxf = DxfStructure::read(j.folder.read(name));
    ASSERT_TRUE(dxf.error.isEmpty()) << dxf.error.toStdString();
    QStringList texts;
    for (const DxfStructure::Entity& e : dxf.blocks.value(DxfScheduleBlock))
        if (e.type == QStringLiteral("TEXT"))
            texts << e.value(1);
    // The amount is formatted by OrderMoney, so the test fixes the value, 4.8 x 5 = 24, and not
    // the way money is written.
    const QString level1 = QStringLiteral("$") + OrderMoney(4.8 * 5.0);
    const QString level2 = QStringLiteral("$") + OrderMoney(10 * 3.6 * 5.0);
    for (const QString& expected : {QStringLiteral("COST (Ex GST)"), level1, level2})
        EXPECT_TRUE(texts.contains(expected)) << expected.toStdString() << " not in " << texts.join(u'|').toStdString();
    // level 1 has a hanger without a unit cost, level 2 timber only
    EXPECT_TRUE(texts.contains(QStringLiteral("Total Cost of 1st Floor = ") + level1 +
                               QStringLiteral(" plus costs for materials with no unit cost defined.")))
        << texts.join(u'|').toStdString();
    // Ends with a full stop right after the amount, so the remark about undefined unit costs must
    // not appear for level 2.
    EXPECT_TRUE(texts.contains(QStringLiteral("Total Cost of 2nd Floor = ") + level2 + u'.'))
        << texts.join(u'|').toStdString();
}
