/*
 * Checks that job data reaches the layout and schedule code through the output object installed
 * for the program. The tests install an object for their own duration, then either call the job,
 * which passes the work on with a context of borrowed settings, or call the object's builders
 * directly. Results are read back from the job's area, its member schedule or the entry handed in.
 */
#include "takeoff/outputs/TakeOffOutputsObject.h"

#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TakeOffScheduleUnit.h"
#include "takeoff/tests/JoistLayoutFixture.h"

#include <gtest/gtest.h>

namespace {

// The object installed for the life of a test.
struct Installed {
    TakeOffOutputsObject outputs;
    // Must stay below outputs, whose address it installs while the members are initialised in
    // order. The destructor body runs before the members go, so the previous object is back in
    // place before outputs is destroyed.
    TakeoffOutputs* previous = setTakeoffOutputs(&outputs);
    ~Installed() { setTakeoffOutputs(previous); }
};

} // namespace

TEST(TakeOffOutputsObject, APendingLayoutIsRecomputedWithTheClientsJoistDefaults)
{
    Installed installed;
    LayoutFloor f(Rectangle);
    TTakeoffSystemdata settings;
    TLumoraClientdata client;
    client.GetDefaultJoistData()->DefaultApplyInternalBlocking = true;
    // A wall across the area at Y 1500, reaching 100 past X 0 and X 4000, to give the joists one
    // internal support.
    TSupportLines across;
    across.SearchMark = 500;
    across.Start = across.IntStart = QPoint(-100, 1500);
    across.End = across.IntEnd = QPoint(4100, 1500);
    f.walls.internal << across;
    TakeoffOutputContext context;
    context.SystemPath = context.DataBaseSystemPath = f.folder.path();
    context.TakeoffSystemData = &settings;
    context.LumoraClientData = &client;

    // Nothing pending: the area is left alone.
    f.area->CalculateLayout_ = false;
    // True here too, so the return value does not tell whether a layout was computed; the empty
    // joist list does.
    EXPECT_TRUE(f.job.LayoutJoistArea(context, 1, f.area->SearchMark, true));
    EXPECT_TRUE(f.area->StartJoistPointData.isEmpty());

    f.area->CalculateLayout_ = true;
    EXPECT_TRUE(f.job.LayoutJoistArea(context, 1, f.area->SearchMark, true));
    EXPECT_FALSE(f.area->CalculateLayout_);
    EXPECT_EQ(f.joists().size(), 9);
    ASSERT_EQ(f.area->StartInternalSupportRecord.size(), 1);
    // The blocking comes from the client default set above; the wall itself did not ask for it.
    EXPECT_TRUE(f.area->StartInternalSupportRecord.first().ApplyBlocking_);

    // Joists kept from before a mirroring wait for the joist drawing.
    f.area->StartPreMirroredJoists = f.area->StartJoistPointData;
    // With the joists moved to the list from before the mirroring, the call must leave the flag
    // set and compute nothing, so the layout stays pending.
    f.area->StartJoistPointData.clear();
    f.area->CalculateLayout_ = true;
    f.job.LayoutJoistArea(context, 1, f.area->SearchMark, true);
    EXPECT_TRUE(f.area->CalculateLayout_);
    EXPECT_TRUE(f.area->StartJoistPointData.isEmpty());

    // An installed joist drawing takes the area whole.
    QList<int> drawn;
    installed.outputs.setJoistDrawing(
        [&](const TakeoffOutputContext&, TTakeoffData&, int floor, TJoistData& area, bool first) {
            // Adds three numbers per call, with the bool stored as 0 or 1. A size of 3 at the end
            // therefore means the unknown area caused no second call.
            drawn << floor << area.SearchMark << first;
        });
    f.job.LayoutJoistArea(context, 1, f.area->SearchMark, false);
    EXPECT_EQ(drawn, QList<int>({1, f.area->SearchMark, 0}));
    // An area the floor does not hold goes nowhere.
    f.job.LayoutJoistArea(context, 1, f.area->SearchMark + 1000, false);
    EXPECT_EQ(drawn.size(), 3);
}

TEST(TakeOffOutputsObject, TheJobRebuildsItsScheduleThroughTheBuilders)
{
    Installed installed;
    TTakeoffData job;
    job.PutNumberOfFloors_(1);
    TTakeoffSystemdata settings;
    TakeoffOutputContext context;
    context.TakeoffSystemData = &settings;
    context.ShowPostByOthers = true;
    job.AddPostsData(QPoint(0, 0), QStringLiteral("P1"), -1, 1, QString(), QString(), 90, 90);
    TSchedulePointer stale;
    stale.SearchMark = 12;
    stale.Mark = "B1";
    job.PutStartMemberSchedule({stale});
    // Set beforehand so that the rebuild can be seen to clear it, just as the stale entry B1 must
    // give way to the post P1.
    job.PutPenetrationFound(true);
    EXPECT_TRUE(installed.outputs.ScheduleBuildersPresent());
    EXPECT_TRUE(job.RebuildMemberSchedule(context));
    ASSERT_EQ(job.GetStartMemberSchedule().size(), 1);
    EXPECT_EQ(job.GetStartMemberSchedule().first().Mark, "P1");
    EXPECT_FALSE(job.GetPenetrationFound());

    // A member the floor does not hold leaves the entry as it was.
    TSchedulePointer filled = stale;
    installed.outputs.SetFloorBeamMemberSchedulePtr(context, filled, job, 1, 12);
    installed.outputs.SetSubFloorInternalBearersMemberSchedulePtr(context, filled, job, 1, 12, 0);
    EXPECT_EQ(filled, stale);
}

TEST(TakeOffOutputsObject, ABearerSpanIsBuiltBySearchMark)
{
    Installed installed;
    TTakeoffData job;
    job.PutNumberOfFloors_(1);
    TInternalBearerRecord bearer = TSubFloorDataClass::newInternalBearer();
    bearer.SearchMark = 40;
    bearer.Mark = "B7";
    bearer.NumberOf = 1;
    bearer.ActualPierSpacing = 1800;
    // One string per span, picked by the last argument counting from 0. Index 1 takes "1800 900",
    // and 1800 + 900 = 2700 mm is shown as 2.700 m; the first string would give 3.600.
    bearer.DesignSpanStr = QStringList{"1800 1800", "1800 900"};
    job.GetSubFloorData().floorLists(1)->StartInternalBearerRecord.push_back(bearer);
    TakeoffOutputContext context;
    TSchedulePointer entry = TakeOffScheduleUnit::AddSchedulePointer_(1, 40, 0);
    installed.outputs.SetSubFloorInternalBearersMemberSchedulePtr(context, entry, job, 1, 40, 1);
    EXPECT_EQ(entry.Mark, "B7-B");
    EXPECT_EQ(entry.SubFloorBearerNumber, 1);
    ASSERT_EQ(entry.NewSupplyList.size(), 1);
    EXPECT_EQ(entry.NewSupplyList.first().ActualLength1, "2.700");
}
