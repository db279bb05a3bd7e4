#include "model/takeoff/TTakeoffData.h"

#include <gtest/gtest.h>

// The job root's add operations draw the next search mark from the job's
// counter and hand the work to the family that owns the records.
TEST(TakeoffRootAdds, EachAddTakesTheNextMarkAndReachesItsFamily)
{
    TTakeoffData job;
    job.LastMark = 41;
    job.AddConstructionData(QPoint(0, 0), QPoint(5000, 0), 1);
    EXPECT_EQ(job.LastMark, 42);
    TTakeConstructData& lines = job.GetConstructData();
    ASSERT_TRUE(lines.SetConstructToStart(1));
    EXPECT_EQ(lines.GetConstructDataPtr()->SearchMark, 42);
    EXPECT_EQ(lines.GetConstructDataPtr()->EndActualCo_ord, QPoint(5000, 0));

    const QStringList outline{"0 0", "3600 0", "3600 2400", "0 2400"};
    const int sheet = job.AddSheetingData(outline, 1);
    EXPECT_EQ(sheet, 43);
    EXPECT_EQ(job.LastMark, 43);
    ASSERT_TRUE(job.GetTakeoffSheetingData().SetSheetingArea(sheet, 1));

    // a joist area on a sub-floor plan never runs its joists over a support
    job.PutNumberOfFloors_(2);
    job.PutSubFloorPlan(2, true);
    TDefaultJoistData defaults;
    defaults.DefaultJoistOverSupport = true;
    TTimberPropertiesRecord material;
    material.Material = "Radiata Pine";
    const QStringList extents{"-1 0 0 4000 0 0", "-1 4000 0 4000 3000 0", "-1 4000 3000 0 3000 0",
                              "-1 0 3000 0 0 0"};
    TTakeJoistData& joists = job.GetJoistData();
    for (int floor : {1, 2}) {
        SCOPED_TRACE(floor);
        const int area = job.AddNewJoistArea(floor, extents, defaults, material);
        EXPECT_EQ(area, job.LastMark);
        ASSERT_TRUE(joists.SetJoistData(area, floor));
        int boundaries = 0;
        for (bool b = joists.SetJoistBoundaryToStart(); b; b = joists.SetNextJoistBoundary()) {
            EXPECT_EQ(joists.GetJoistBoundaryPtr()->JoistOverSupport, floor == 1);
            ++boundaries;
        }
        EXPECT_EQ(boundaries, 4);
    }
}
