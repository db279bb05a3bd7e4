/*
 * Draws parts of an A3 sheet from fixture floors and checks the recorded result against the
 * floor's geometry and the job's data. The tests hand a job and a page layout to a block source,
 * then either build a whole sheet, which fills a list of graphics, or ask the source for a single
 * legend or table. Replaying a recorded drawing into a recording canvas turns it into lists of
 * lines and texts that the assertions can read. The source works on the caller's objects: later
 * edits to the job show in the next build, and drawing the cutting schedule rewrites the caller's
 * cutting list.
 */
#include "takeoff/a3/A3TakeoffSource.h"

#include "core/guitests/GuiTestApp.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "takeoff/a3/A3Drawing.h"
#include "takeoff/tests/JoistLayoutFixture.h"
#include "takeoff/tests/PlanFixture.h"
#include "takeoff/tests/PlanRecordingCanvas.h"
#include "model/takeoff/TTakeOffTextData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The last graphic of that kind on the sheet; none when there is none.
const TA3ScreenGraphic* graphicOf(const TA3GraphicList& Graphics, TA3GraphicType Kind)
{
    // The result points into the caller's list, so it must not be used once that list is filled
    // again or changed.
    const TA3ScreenGraphic* found = nullptr;
    for (const TA3ScreenGraphic& g : Graphics)
        if (g.GraphicType == Kind)
            found = &g;
    return found;
}

} // namespace

// The fixture plan of the takeoff outputs, built as a Site Issue Plan with
// the real drawing routines.
TEST(A3TakeoffSource, TheFixtureFloorBuildsItsPlanHeadingAndTables)
{
    // Comes first because the fonts used in drawing need a Qt GUI application to exist.
    ensureGuiApp();
    TestFolder dir;
    PlanFixture floor(dir.path());
    TLumoraSystemData suite{dir.path(), nullptr};
    TLumoraClientdata job;
    job.PutJobName(QStringLiteral("Lot 5"));
    TA3PageLayoutRecord layout;
    layout.ShowSchedule = layout.ShowLoadTable = layout.ShowWallLegend = layout.ShowJoistSpacing = true;
    layout.ShowPlanToScale = true;
    layout.PlanScale = 100;
    layout.PaperSize = 3;
    layout.FirstSheetLandscape = true;
    layout.ScheduleFont.FR_name = QStringLiteral("Arial");
    layout.ScheduleFont.FR_size = 8;
    QList<TSchedulePointer> schedule;
    QStringList cutting;
    A3TakeoffBlockSource source(dir.path(), 1, floor.job, floor.settings, suite, job, layout, schedule, cutting);
    ScriptedPrompts prompts;

    // The extent is in millimetres of the real floor. Paper pixels follow by dividing by the plan
    // scale, then by 25.4 for inches, then multiplying by the 300 dpi.
    const QSizeF mm = source.PlanExtentMm();
    // With a zero extent the lower bound on the plan's width further down would hold for any plan,
    // so the test stops here.
    ASSERT_GT(mm.width(), 0);
    ASSERT_GT(mm.height(), 0);
    TA3GraphicList graphics;
    TA3LeaderList leaders;
    PlanRecordingCanvas measure;
    const A3SheetBuild b = BuildA3Sheet(dir.path(), 1000, 800, false, leaders, graphics, source, suite, job, layout,
                                        measure, A3PaperMetrics(3, true, 300), 1);
    const TA3ScreenGraphic* plan = graphicOf(graphics, Plan);
    const TA3ScreenGraphic* title = graphicOf(graphics, Title);
    ASSERT_TRUE(plan && title);
    // to scale: the extent at 1 : 100 and 300 dpi, and the room its wall
    // numbers and dimension lines take beyond the walls
    EXPECT_GE(plan->DrawRect.width(), int(std::lround(300 * (mm.width() / 100) / 25.4)));
    EXPECT_EQ(plan->DrawRect.Left, b.Area.Left);
    PlanRecordingCanvas planOut;
    // The target rectangle starts at the origin and has the graphic's own size, so the recorded
    // coordinates are relative to the graphic and not to the sheet.
    ReplayA3Drawing(plan->MetaFile, planOut, QRect(0, 0, plan->DrawRect.width(), plan->DrawRect.height()));
    EXPECT_FALSE(planOut.lines.isEmpty()) << "the walls are drawn";
    PlanRecordingCanvas titleOut;
    ReplayA3Drawing(title->MetaFile, titleOut, QRect(0, 0, title->DrawRect.width(), title->DrawRect.height()));
    ASSERT_EQ(titleOut.texts.size(), 1);
    EXPECT_TRUE(titleOut.texts[0].text.startsWith(QStringLiteral("FLOOR JOIST PLAN"))) << titleOut.texts[0].text.toStdString();
    // The prompts object stands in for the user since before the build; an entry here would mean
    // that building the sheet had raised a message.
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();

    // the wall legend lists the walls with a top plate grade, not those with "None"
    QList<TWallData>* external = floor.job.GetTakeoffWallData().ExternalList(1);
    // Entries 0 and 1 are written next, so both must exist. The pointer leads into the job's own
    // wall data, which is how the new grades reach the source.
    ASSERT_TRUE(external && external->size() >= 2);
    (*external)[0].TopPlateGrade_ = QStringLiteral("MGP12");
    (*external)[1].TopPlateGrade_ = QStringLiteral("None");
    layout.ShowWallLegend = true;
    // The same source is used again and reads the grades just written. The plan and title pointers
    // belong to the first build and are not used past this call.
    BuildA3Sheet(dir.path(), 1000, 800, false, leaders, graphics, source, suite, job, layout, measure,
                 A3PaperMetrics(3, true, 300), 1);
    // The whole list is compared, so the test also fails if a further wall of the fixture is
    // listed beside the MGP12 one.
    EXPECT_EQ(source.WallList(), QStringList{QString::number((*external)[0].SearchMark)});
    for (const TA3ScreenGraphic& g : graphics) {
        if (g.GraphicType == WallLegend) {
            EXPECT_GT(g.DrawRect.height(), 0) << "the wall legend is drawn";
        }
    }
}

// The legend learns its symbols from the floor's joist areas: a mid-span
// blocking row, which the plan's own symbol flags do not report, shows.
TEST(A3TakeoffSource, TheLegendShowsMidSpanBlockingOfTheJoistAreas)
{
    ensureGuiApp();
    // The pass without a row is the control: it shows that the legend entry comes from the row and
    // is not simply always there.
    for (const bool midSpan : {false, true}) {
        SCOPED_TRACE(midSpan ? "mid-span row" : "no mid-span row");
        LayoutFloor floor{Rectangle};
        floor.job.PutNumberOfFloors_(1);
        floor.job.PutFloorPlan(1, true);
        floor.layout();
        if (midSpan) {
            // The joists are read after layout(), since the row has to name a joist of the
            // finished layout. Size divided by two picks the middle one, for example index 4 of 9.
            const QList<TJoistPointData> joists = floor.joists();
            // For joist number 7 and marks 12 (index 3) and 10 (index 1) this gives "7 1 -12 -10
            // 0". The marks go in negated, and the one at index 3 comes first.
            floor.area->MidSpanBlockingString = QStringLiteral("%1 1 -%2 -%3 0")
                                                    .arg(joists.at(joists.size() / 2).JoistNumber)
                                                    .arg(floor.marks.at(3))
                                                    .arg(floor.marks.at(1));
        }
        floor.job.CacScale(0.1, 0.0, 0.0);
        TTakeoffSystemdata settings;
        TLumoraSystemData suite{floor.folder.path(), nullptr};
        TLumoraClientdata job;
        TA3PageLayoutRecord layout;
        QList<TSchedulePointer> schedule;
        QStringList cutting;
        A3TakeoffBlockSource source(floor.folder.path(), 1, floor.job, settings, suite, job, layout, schedule,
                                    cutting);
        A3DrawingCanvas canvas(300);
        const QSize size = source.DrawLegend(canvas);
        QStringList texts;
        // A legend with nothing to show may come back with an empty size. There is then nothing to
        // replay, and the empty text list counts as "not shown".
        if (!size.isEmpty()) {
            PlanRecordingCanvas out;
            ReplayA3Drawing(canvas.data(size), out, QRect(QPoint(0, 0), size));
            for (const auto& t : out.texts)
                texts << t.text;
        }
        const bool shown = std::any_of(texts.begin(), texts.end(),
                                       [](const QString& t) { return t.contains(QStringLiteral("Mid span blocking")); });
        EXPECT_EQ(shown, midSpan) << texts.join('|').toStdString();
    }
}

// After the cutting schedule is drawn, the cutting list is the job's grouped
// order lengths of the materials still ordered, whatever it held before.
TEST(A3TakeoffSource, TheCuttingListIsRebuiltAfterTheCuttingSchedule)
{
    ensureGuiApp();
    TestFolder dir;
    PlanFixture floor(dir.path());
    const QString ordered = QStringLiteral("90x45 MGP10");
    // The getter takes no key and is called straight after the add, so the lengths land in the
    // entry just added. Adding both materials first would put both lists of lengths on one entry.
    floor.job.AddOverRideOrderLengthPtr(1, ordered);
    floor.job.GetOverRideOrderLengthPtr()->GroupedOrderLength = {QStringLiteral("2400 2400,4800,3")};
    floor.job.AddOverRideOrderLengthPtr(1, QStringLiteral("140x45 MGP10"));
    floor.job.GetOverRideOrderLengthPtr()->GroupedOrderLength = {QStringLiteral("3000,3000,1")};
    // One default entry, labelled below with the first material. The 140x45 material has grouped
    // lengths but no order entry, so it must stay out of the result.
    QList<TOrderList> order(1);
    order[0].MaterialLabel_ = ordered;
    TLumoraSystemData suite{dir.path(), nullptr};
    TLumoraClientdata job;
    TA3PageLayoutRecord layout;
    layout.ShowCuttingSchedule = true;
    QList<TSchedulePointer> schedule;
    // Two kinds of old content: a wrong length for a material still ordered, and a material the
    // job does not know. Neither may survive the drawing.
    QStringList cutting{ordered + QStringLiteral("~1200,2400,2"), QStringLiteral("Stale~600,600,1")};
    A3TakeoffBlockSource source(dir.path(), 1, floor.job, floor.settings, suite, job, layout, schedule, cutting,
                                &order);
    A3DrawingCanvas canvas(300);
    const QSize size = source.DrawTable(CuttingSchedule, 0, canvas);
    EXPECT_GT(size.width(), 0);
    EXPECT_GT(size.height(), 0);
    // An entry is the material label, a "~" and the grouped length text unchanged, giving "90x45
    // MGP10~2400 2400,4800,3".
    EXPECT_EQ(cutting, QStringList{ordered + QStringLiteral("~2400 2400,4800,3")});
    // drawn again, the schedule shows the rebuilt list and keeps it
    const QSize again = source.DrawTable(CuttingSchedule, 0, canvas);
    EXPECT_GT(again.height(), 0);
    // An identical list after the second drawing shows that entries are replaced, not appended.
    EXPECT_EQ(cutting, QStringList{ordered + QStringLiteral("~2400 2400,4800,3")});
}

// A plan to scale is measured a second time with its texts: a leader text
// reaching past the walls widens the plan's graphic, and the plan keeps its
// scale (the 10 m wall at 1 : 100 and 300 dpi).
TEST(A3TakeoffSource, APlanToScaleTakesTheRoomOfItsTexts)
{
    ensureGuiApp();
    TestFolder dir;
    PlanFixture floor(dir.path());
    // Held by reference so that the leader is added to the job's own text data, which the source
    // draws from.
    TTakeOffTextData& leaders = floor.job.GetTextData();
    leaders.AddNewLeader({9000, 7000}, {9900, 7900}, 1, KXFont());
    // The text and visibility setters name no leader, so they follow directly after the add.
    leaders.PutLeaderText(QStringLiteral("REFER TO THE ENGINEER FOR THE STEEL BEAM DETAIL"));
    leaders.PutShowLeader(true);
    TLumoraSystemData suite{dir.path(), nullptr};
    TLumoraClientdata job;
    TA3PageLayoutRecord layout;
    layout.ShowPlanToScale = true;
    layout.PlanScale = 100;
    QList<TSchedulePointer> schedule;
    QStringList cutting;
    A3TakeoffBlockSource source(dir.path(), 1, floor.job, floor.settings, suite, job, layout, schedule, cutting);
    ScriptedPrompts prompts;
    const QSizeF mm = source.PlanExtentMm();
    // The pixel width of the plan's extent at 1 : 100, taken before the build, as the baseline
    // that the text has to push past.
    const int firstWidth = int(std::lround(300 * (mm.width() / 100) / 25.4));
    TA3GraphicList graphics;
    TA3LeaderList leaderList;
    PlanRecordingCanvas measure;
    BuildA3Sheet(dir.path(), 1000, 800, false, leaderList, graphics, source, suite, job, layout, measure,
                 A3PaperMetrics(3, true, 300), 1);
    const TA3ScreenGraphic* plan = nullptr;
    for (const TA3ScreenGraphic& g : graphics)
        if (g.GraphicType == Plan)
            plan = &g;
    ASSERT_TRUE(plan);
    const int width = plan->DrawRect.width();
    EXPECT_GT(width, firstWidth) << "the leader text reaches past the walls";
    PlanRecordingCanvas out;
    ReplayA3Drawing(plan->MetaFile, out, QRect(0, 0, width, plan->DrawRect.height()));
    const auto text = out.textsWith(QStringLiteral("STEEL BEAM"));
    ASSERT_EQ(text.size(), 1);
    // The recording holds a text's position and font but not its width, so the width is measured
    // on a 300 dpi canvas with the same family, size and weight.
    A3DrawingCanvas sized(300);
    QFont font(text[0].family);
    // QFont accepts only point sizes above zero, hence the floor of 1.
    font.setPointSize(std::max(1, text[0].pointSize));
    font.setBold(text[0].bold);
    sized.setFont(font);
    // The text's right end is its start plus its measured width; two pixels are allowed for
    // rounding.
    EXPECT_LE(text[0].x + sized.textExtent(text[0].text).width(), width + 2) << "the text lies inside the plan";
    // The longest horizontal line stands for the 10 m wall. Lines may be recorded in either
    // direction, hence the absolute difference.
    int longest = 0;
    for (const auto& line : out.lines)
        if (line.from.y() == line.to.y())
            longest = std::max(longest, std::abs(line.to.x() - line.from.x()));
    // 10000 mm at 1 : 100 is 100 mm on paper, or 1181.1 pixels, so whole lengths from 1179 to 1184
    // pass. Shrinking the plan to make room for the text would fall below that.
    EXPECT_NEAR(longest, 300 * (10000.0 / 100) / 25.4, 3) << "the plan stays at 1 : 100";
}

// The plan's texts (wall numbers, dimension lines) reach past the lines of
// its walls: the plan graphic holds all of it, so nothing is drawn over the
// sheet's frame above or left of the plan, and the heading below the plan
// stands clear of it; fitted to a stored size the plan keeps that size.
TEST(A3TakeoffSource, ThePlanGraphicHoldsEverythingThePlanDraws)
{
    ensureGuiApp();
    for (const bool toScale : {true, false}) {
        SCOPED_TRACE(toScale ? "to scale" : "fitted");
        TestFolder dir;
        PlanFixture floor(dir.path());
        TLumoraSystemData suite{dir.path(), nullptr};
        TLumoraClientdata job;
        TA3PageLayoutRecord layout;
        layout.ShowWallLegend = true;
        layout.ShowPlanToScale = toScale;
        layout.PlanScale = 100;
        layout.PaperSize = 3;
        layout.FirstSheetLandscape = true;
        // The stored rectangle is 1900 - 100 = 1800 wide and 1500 - 100 = 1400 high, the size
        // expected of the fitted plan below.
        if (!toScale)
            layout.PlanRect = TRect{100, 100, 1900, 1500};
        QList<TSchedulePointer> schedule;
        QStringList cutting;
        A3TakeoffBlockSource source(dir.path(), 1, floor.job, floor.settings, suite, job, layout, schedule, cutting);
        ScriptedPrompts prompts;
        TA3GraphicList graphics;
        TA3LeaderList leaders;
        PlanRecordingCanvas measure;
        BuildA3Sheet(dir.path(), 1000, 800, false, leaders, graphics, source, suite, job, layout, measure,
                     A3PaperMetrics(3, true, 300), 1);
        const TA3ScreenGraphic* plan = graphicOf(graphics, Plan);
        const TA3ScreenGraphic* title = graphicOf(graphics, Title);
        ASSERT_TRUE(plan && title);
        const QSize size = A3DrawingSize(plan->MetaFile);
        ASSERT_FALSE(size.isEmpty());
        if (!toScale) {
            EXPECT_EQ(size, QSize(1800, 1400)) << "the stored size";
        }
        PlanRecordingCanvas out;
        ReplayA3Drawing(plan->MetaFile, out, QRect(QPoint(0, 0), size));
        // The loops below would pass without checking anything on an empty recording, so lines and
        // texts must both be present.
        ASSERT_FALSE(out.lines.isEmpty());
        ASSERT_FALSE(out.texts.isEmpty());
        // the graphic's edges included
        const QRect box(QPoint(0, 0), QPoint(size.width(), size.height()));
        SCOPED_TRACE(QStringLiteral("the graphic %1 x %2").arg(size.width()).arg(size.height()).toStdString());
        int lowest = 0;
        for (const PlanRecordingCanvas::Line& l : out.lines) {
            // The box is built from two corner points, and QRect counts both corners as inside, so
            // a line ending exactly at x = width still passes.
            EXPECT_TRUE(box.contains(l.from) && box.contains(l.to))
                << "a line from " << l.from.x() << "," << l.from.y() << " to " << l.to.x() << "," << l.to.y();
            lowest = std::max({lowest, l.from.y(), l.to.y()});
        }
        for (const PlanRecordingCanvas::Text& t : out.texts)
            EXPECT_TRUE(box.contains(QPoint(t.x, t.y))) << t.text.toStdString() << " at " << t.x << "," << t.y;
        // The lowest line is measured from the plan's top, the heading from the sheet's. With the
        // plan's top at 100 and its lowest line at 1300, the heading may start at 1400 or further
        // down.
        EXPECT_GE(title->DrawRect.Top, plan->DrawRect.Top + lowest) << "the heading is below the plan's lines";
    }
}
