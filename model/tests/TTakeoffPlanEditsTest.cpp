/*
 * Checks the edits that act on a whole floor: working out the bounding box, mirroring, rotating,
 * copying and clearing, plus deleting one floor sheet area. Mirror and rotation take their axis or
 * centre from the stored extents, so those tests set the extents by hand first. Most results are
 * read through the job's current object, which is why a lookup comes before the getters.
 */
#include "model/takeoff/TTakeoffData.h"
#include "model/tests/PlanEditFixtures.h"

#include <gtest/gtest.h>

namespace {

struct Extents {
    int minX, minY, maxX, maxY;
    // Compares all four edges at once. The defaulted operator needs C++20.
    friend bool operator==(const Extents&, const Extents&) = default;
};

Extents extents(const TTakeoffData& job)
{
    // Gives the minimum corner first, whereas PutExtentXY_ takes the maximum corner first.
    return {job.GetMinX(), job.GetMinY(), job.GetExtentX(), job.GetExtentY()};
}

using PlanEditFixtures::internalWall;

TEST(PlanExtents, BoxOfEveryKindOverOneOrAllFloors)
{
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    // Values that are plainly not zero, so the zeros below prove that an empty job resets its box.
    job.PutExtentXY_(5, 5, 1, 1);
    job.RecalcExtents_(0, true);
    EXPECT_EQ(extents(job), (Extents{0, 0, 0, 0}));

    internalWall(job, {100, 200}, {2000, 200}, 1);
    job.AddPostsData({-50, 900}, "P1", -1, 1, "", "", 90, 90);
    TServiceData* s = job.AddServiceDataPtr(2, -1);
    s->ActualCo_ord_CL = QStringList{"300 -400", "2500 300"};
    const QStringList chain{"0 0", "100 0"};
    job.AddDimensionLineData({0, 0}, {100, 0}, {40, 3000}, -1, 2, THorizontial, &chain);

    job.RecalcExtents_(1, false);
    // The wall gives y 200 and x 2000, the post x -50 and y 900. The post counts as a point,
    // without its 90 mm size.
    EXPECT_EQ(extents(job), (Extents{-50, 200, 2000, 900}));
    job.RecalcExtents_(2, false);   // only the text point and the service count
    EXPECT_EQ(extents(job), (Extents{40, -400, 2500, 3000}));
    job.RecalcExtents_(0, true);
    EXPECT_EQ(extents(job), (Extents{-50, -400, 2500, 3000}));
}

TEST(PlanEdits, MirrorAboutTheMiddleOfTheExtents)
{
    TTakeoffData job;
    // The middle is (1001 + 0) / 2 = 500 in whole numbers across, and (600 + 100) / 2 = 350 down.
    // A point at x 100 lands at 2 x 500 - 100 = 900.
    job.PutExtentXY_(1001, 600, 0, 100);
    const int p = job.AddPostsData({100, 150}, "P1", -1, 1, "", "", 90, 90);
    TServiceData* s = job.AddServiceDataPtr(1, -1);
    s->ActualCo_ord_CL = QStringList{"0 100", "300 600"};
    const int g = job.AddGirderTruss({0, 300}, {900, 300}, 1, "GT1");

    job.MirrorImage(mct_Australia, 1, 0, false, false, {}, {}, {});   // X = 500
    ASSERT_TRUE(job.SetPosts(p, 1));
    QPoint got;
    job.GetPostsActual(got);
    EXPECT_EQ(got, QPoint(900, 150));
    ASSERT_TRUE(job.SetServicedataToStart(1));
    EXPECT_EQ(*job.GetServiceActualCo_Ord_CL(), QStringList({"1000 100", "700 600"}));

    job.MirrorImage(mct_Australia, 1, 0, true, false, {}, {}, {});   // Y = 350
    ASSERT_TRUE(job.SetGirderTrussData(g, 1));
    // The truss has been through both mirrors: x 0 became 1000 in the first, y 300 became 700 -
    // 300 = 400 in the second. Start and end keep their roles.
    EXPECT_EQ(job.GetGirderTrussActualStartPoint(), QPoint(1000, 400));
    EXPECT_EQ(job.GetGirderTrussActualEndPoint(), QPoint(100, 400));
}

TEST(PlanEdits, RotateTurnsPointsAboutTheMinimumAndTogglesDimensionLines)
{
    TTakeoffData job;
    job.PutExtentXY_(1000, 1000, 100, 100);
    const int p = job.AddPostsData({300, 100}, "P1", -1, 1, "", "", 90, 90);
    const QStringList chain{"100 100", "500 100"};
    job.AddDimensionLineData({100, 100}, {500, 100}, {100, 150}, -1, 1, THorizontial, &chain);
    job.AddDimensionLineData({100, 100}, {500, 500}, {100, 150}, -1, 1, TAligned, nullptr);

    // Two quarter turns give a half turn; the alignment flips each time.
    job.RotateImage(mct_Australia, 1, 90, 0, false, {}, {}, {});
    ASSERT_TRUE(job.SetDimensionLineToStart(1));
    EXPECT_EQ(job.GetDimensionLineAlignment(), TVertical);
    QPoint got;
    ASSERT_TRUE(job.SetPosts(p, 1));
    job.GetPostsActual(got);
    // One quarter turn must leave the post 200 from the centre and on one of the axes. Either
    // direction of turn passes.
    EXPECT_EQ((got - QPoint(100, 100)).manhattanLength(), 200);
    EXPECT_TRUE(got.x() == 100 || got.y() == 100);
    job.RotateImage(mct_Australia, 1, 90, 0, false, {}, {}, {});
    ASSERT_TRUE(job.SetPosts(p, 1));
    job.GetPostsActual(got);
    // 2 x 100 - 300 = -100, which comes out only if both turns use the same centre (100, 100).
    EXPECT_EQ(got, QPoint(-100, 100));
    ASSERT_TRUE(job.SetDimensionLineToStart(1));
    EXPECT_EQ(job.GetDimensionLineAlignment(), THorizontial);
    EXPECT_EQ(*job.GetDimensionLinePointsActual(), QStringList({"100 100", "-300 100"}));
    ASSERT_TRUE(job.SetNextDimensionLine());
    // An aligned line has no level or upright form to swap, so it stays as it is while its points
    // turn.
    EXPECT_EQ(job.GetDimensionLineAlignment(), TAligned);
    EXPECT_EQ(job.GetDimensionLineEndActual(), QPoint(-300, -300));
}

} // namespace

namespace {

TEST(PlanEdits, DeletingAFloorSheetAreaDropsItsScheduleEntryOnly)
{
    TTakeoffData job;
    TTakeoffSheetingData& sheets = job.GetTakeoffSheetingData();
    const int keep = sheets.AddSheetingDataPtr(1, -1, job.LastMark)->SearchMark;
    const int gone = sheets.AddSheetingDataPtr(1, -1, job.LastMark)->SearchMark;
    QList<TSchedulePointer> schedule;
    // One entry per area, tied to it by the sheet mark, so the test can see which of the two goes.
    for (int mark : {keep, gone}) {
        TSchedulePointer entry;
        entry.FloorSheetingSearchMark = mark;
        entry.IsFloorSheet = true;
        schedule.append(entry);
    }
    job.PutStartMemberSchedule(schedule);

    EXPECT_TRUE(job.DeleteFloorSheetArea(1, gone));
    ASSERT_EQ(job.GetStartMemberSchedule().size(), 1);
    EXPECT_EQ(job.GetStartMemberSchedule().first().FloorSheetingSearchMark, keep);
    EXPECT_FALSE(job.DeleteFloorSheetArea(1, gone));
    // Deleting an area that is already gone must leave the other area's entry alone.
    EXPECT_EQ(job.GetStartMemberSchedule().size(), 1);
}

} // namespace

#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TakeoffFloorCopy.h"
#include "model/takeoff/TakeoffOutputs.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>

namespace {

// The job's floor-wide operations carry the walls along with the rest.
TEST(PlanEdits, MirrorRotateCopyAndDeleteOfAFloorReachTheWalls)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    TTakeoffWallData& walls = job.GetTakeoffWallData();
    const int mark = internalWall(job, {100, 0}, {100, 1000}, 1);
    ASSERT_TRUE(walls.SetInternalLBWall(mark, 1));
    walls.GetInternalWallPtr()->WallOrientation = QStringLiteral("L");
    job.PutExtentXY_(1000, 1000, 0, 0);

    QPoint s, e;
    job.MirrorImage(mct_Australia, 1, 0, false, false, folder, folder, folder);   // about X = 500
    ASSERT_TRUE(walls.SetInternalLBWall(mark, 1));
    walls.GetInternalActual(s, e);
    EXPECT_EQ(s, QPoint(900, 0));
    EXPECT_EQ(e, QPoint(900, 1000));
    // Mirroring across X swaps the wall's sides, so its orientation has to change from L to R
    // along with the points.
    EXPECT_EQ(walls.GetInternalWallOrientation(), "R");

    job.RotateImage(mct_Australia, 1, 90, 0, false, folder, folder, folder);   // about (0, 0)
    ASSERT_TRUE(walls.SetInternalLBWall(mark, 1));
    walls.GetInternalActual(s, e);
    // The upright wall is now level. Its ends (900, 0) and (900, 1000) both go to y 900 or both to
    // y -900, depending on the direction of turn, so the check leaves the sign open.
    EXPECT_EQ(s.y(), e.y());
    EXPECT_EQ(std::abs(s.x() - e.x()), 1000);

    TTakeoffSystemdata settings;
    TakeoffFloorCopyKinds kinds;
    kinds.CopyInternal = true;
    TakeoffOutputContext context;
    ASSERT_TRUE(job.CopyFloorData(2, 1, 0, folder, folder, folder, folder, QStringLiteral("JOB"), settings, kinds,
                                  false, context));
    ASSERT_EQ(walls.internalCount(2), 1);
    const TWallData& copy = walls.GetStartInternalWall(2).first();
    // The copy needs a mark of its own, since marks identify objects across the floors. Its points
    // must equal the rotated ones still held in s and e.
    EXPECT_NE(copy.SearchMark, mark);
    EXPECT_EQ(copy.StartActualCo_ord, s);
    EXPECT_EQ(copy.EndActualCo_ord, e);

    // Clears floor 1 only. The box worked out afterwards therefore rests on the copied wall alone.
    job.DisposeCurrentFloor(1, folder, QStringLiteral("JOB"), false);
    EXPECT_EQ(walls.internalCount(1), 0);
    EXPECT_EQ(walls.internalCount(2), 1);
    job.RecalcExtents_(0, false);
    EXPECT_EQ(job.GetMinY(), std::min(s.y(), e.y()));
}

} // namespace
