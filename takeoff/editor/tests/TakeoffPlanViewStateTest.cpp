/*
 * Checks the zoom state of the plan view and the small rules for its labels and floors, without
 * opening a window. The zoom tests carry one view object through a series of calls, because each
 * result depends on the factor left by the call before. The rules are plain functions of their
 * arguments and of the job passed in.
 */
#include "takeoff/editor/TakeoffPlanViewState.h"

#include "model/takeoff/TTakeoffData.h"

#include <gtest/gtest.h>

TEST(TakeoffPlanViewState, ZoomsDoubleUpToEightAndHalveDownToAHalf)
{
    TakeoffPlanViewState view;
    const QSize area(800, 600);
    EXPECT_EQ(view.Extents(area), area);
    EXPECT_TRUE(view.CanZoomIn());
    EXPECT_TRUE(view.CanZoomOut());

    struct Step { double factor; int margin; QSize picture; bool in; bool out; };
    // From a factor of 1 upwards the margin is 25 times the factor, so 2 gives 50 and 8 gives 200.
    // The picture is the scroll area times the factor.
    const Step in[] = {
        {2.0, 50, QSize(1600, 1200), true, true},
        {4.0, 100, QSize(3200, 2400), true, true},
        {8.0, 200, QSize(6400, 4800), false, true},
        {8.0, 200, QSize(6400, 4800), false, true},   // the button is off; the factor stays
    };
    for (const Step& s : in) {
        SCOPED_TRACE(s.factor);
        EXPECT_EQ(view.ZoomIn(area), s.picture);
        EXPECT_EQ(view.ZoomFactor, s.factor);
        EXPECT_EQ(view.ScreenOffsetDist, s.margin);
        EXPECT_EQ(view.CanZoomIn(), s.in);
        EXPECT_EQ(view.CanZoomOut(), s.out);
    }

    EXPECT_EQ(view.ZoomAll(), area);
    EXPECT_EQ(view.ZoomFactor, 1.0);
    EXPECT_EQ(view.ScreenOffsetDist, 25);
    // at a half the picture keeps the scroll area's size and round(12.5) = 12 becomes 96
    EXPECT_EQ(view.ZoomOut(area), area);
    EXPECT_EQ(view.ZoomFactor, 0.5);
    EXPECT_EQ(view.ScreenOffsetDist, 96);
    EXPECT_FALSE(view.CanZoomOut());
    // At the lower limit another zoom out changes nothing, just as zooming in stops at eight.
    view.ZoomOut(area);
    EXPECT_EQ(view.ZoomFactor, 0.5);
    EXPECT_EQ(view.ZoomIn(area), area);
    EXPECT_EQ(view.ScreenOffsetDist, 25);
}

TEST(TakeoffPlanViewState, ScrollPositionsFollowTheZoomUnlessAtTheEnd)
{
    TakeoffPlanViewState view;
    // Start from factor 1 and zoom in once, so the scroll positions below are worked out for a
    // doubling.
    view.Extents(QSize(100, 100));
    view.ZoomIn(QSize(100, 100));
    EXPECT_EQ(view.ScrollAfterZoomIn(30, 100), 60);
    // A scroll bar at its maximum stays there: 100 of 100 remains 100 and is not doubled to 200.
    EXPECT_EQ(view.ScrollAfterZoomIn(100, 100), 100);
    EXPECT_EQ(view.ScrollAfterZoomOut(61, 200), 30);   // 30.5 to the even neighbour
}

TEST(TakeoffPlanViewRules, FloorTextOutsideTheRangeGivesTheCurrentFloorBack)
{
    struct Case { const char* text; std::optional<int> expected; };
    // The range is 1 to 4 and the current floor is 3. Empty text gives no value, so the user can
    // clear the box while typing, whereas 0, 5 and x fall back to 3. Blanks around a number are
    // ignored.
    const Case cases[] = {{"", std::nullopt}, {"2", 2}, {"0", 3}, {"5", 3}, {"x", 3}, {" 1 ", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TakeoffPlanViewRules::AcceptFloorText(QLatin1String(c.text), 1, 4, 3), c.expected);
    }
}

TEST(TakeoffPlanViewRules, FileLabelShortensFolderByFolderKeepingDriveAndName)
{
    for (const char* sep : {"\\", "/"}) {
        SCOPED_TRACE(sep);
        const QString s = QLatin1String(sep);
        QString text = QStringLiteral("C:") + s + QStringLiteral("Jobs") + s + QStringLiteral("2021") + s
            + QStringLiteral("House.TCT");
        // Each call removes one folder, beginning next to the drive: first Jobs gives way to the
        // two dots, then 2021 is dropped behind them. Calling again on the shortest form returns
        // the same text, which is how a caller can tell when to stop.
        text = TakeoffPlanViewRules::ShortenFileLabel(text);
        EXPECT_EQ(text, QStringLiteral("C:") + s + QStringLiteral("..") + s + QStringLiteral("2021") + s
                            + QStringLiteral("House.TCT"));
        text = TakeoffPlanViewRules::ShortenFileLabel(text);
        EXPECT_EQ(text, QStringLiteral("C:") + s + QStringLiteral("..") + s + QStringLiteral("House.TCT"));
        EXPECT_EQ(TakeoffPlanViewRules::ShortenFileLabel(text), text) << "drive and name always stay";
    }
}

TEST(TakeoffPlanViewRules, CostLabelHasTwoDecimals)
{
    EXPECT_EQ(TakeoffPlanViewRules::CostLabelText(1234.5), QStringLiteral("Total Cost $1234.50"));
    // 0.125 is exact in binary, so this is a true tie, and it goes to the even digit: 0.12, not
    // 0.13.
    EXPECT_EQ(TakeoffPlanViewRules::CostLabelText(0.125), QStringLiteral("Total Cost $0.12"));
}

TEST(TakeoffPlanViewRules, EmptyFloorsByTheKindOfLevel)
{
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    // Floor 1 is a floor plan and floor 2 a sub-floor plan, so the same kind of item can be tried
    // on both.
    job.PutFloorPlan(1, true);
    job.PutSubFloorPlan(2, true);
    EXPECT_TRUE(TakeoffPlanViewRules::FloorIsEmpty(job, 1));
    EXPECT_TRUE(TakeoffPlanViewRules::FloorIsEmpty(job, 2));

    // a post counts on a floor plan, not on a sub-floor plan
    job.AddPostsData(QPoint(100, 100), QStringLiteral("P1"), -1, 1, QString(), QString(), 90, 90);
    job.AddPostsData(QPoint(100, 100), QStringLiteral("P2"), -1, 2, QString(), QString(), 90, 90);
    EXPECT_FALSE(TakeoffPlanViewRules::FloorIsEmpty(job, 1));
    EXPECT_TRUE(TakeoffPlanViewRules::FloorIsEmpty(job, 2));
    int lineMark = -1;
    // A bearer is what a sub-floor plan counts, so floor 2 stops being empty although its post
    // made no difference.
    ASSERT_TRUE(job.GetSubFloorData().AddInternalBearerRecord(QPoint(0, 0), QPoint(3000, 0), job.LastMark, lineMark, 2));
    EXPECT_FALSE(TakeoffPlanViewRules::FloorIsEmpty(job, 2));

    EXPECT_FALSE(TakeoffPlanViewRules::FloorHasJoistSettings(job, 1));
    // The mark counter is passed through a local variable and stored back, so the job carries on
    // counting from the value the call left.
    qint32 mark = job.LastMark;
    PJoistData area = job.GetJoistData().AddJoistData(1, -1, mark, nullptr, nullptr);
    job.LastMark = mark;
    EXPECT_FALSE(TakeoffPlanViewRules::FloorHasJoistSettings(job, 1));
    // A joist area alone does not count as settings; it needs at least one additional joist entry.
    // The pointer leads to the area inside the job, so this append changes the job itself.
    area->StartAdditionalJoistInfo.append(TAdditionalJoistInfo{});
    EXPECT_TRUE(TakeoffPlanViewRules::FloorHasJoistSettings(job, 1));
}
