#include "takeoff/outputs/TakeOffOutputsObject.h"

#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "takeoff/tests/JoistLayoutFixture.h"

#include <gtest/gtest.h>

namespace {

// The object installed for the life of a test.
struct Installed {
    TakeOffOutputsObject outputs;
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
    EXPECT_TRUE(f.job.LayoutJoistArea(context, 1, f.area->SearchMark, true));
    EXPECT_TRUE(f.area->StartJoistPointData.isEmpty());

    f.area->CalculateLayout_ = true;
    EXPECT_TRUE(f.job.LayoutJoistArea(context, 1, f.area->SearchMark, true));
    EXPECT_FALSE(f.area->CalculateLayout_);
    EXPECT_EQ(f.joists().size(), 9);
    ASSERT_EQ(f.area->StartInternalSupportRecord.size(), 1);
    EXPECT_TRUE(f.area->StartInternalSupportRecord.first().ApplyBlocking_);

    // Joists kept from before a mirroring wait for the joist drawing.
    f.area->StartPreMirroredJoists = f.area->StartJoistPointData;
    f.area->StartJoistPointData.clear();
    f.area->CalculateLayout_ = true;
    f.job.LayoutJoistArea(context, 1, f.area->SearchMark, true);
    EXPECT_TRUE(f.area->CalculateLayout_);
    EXPECT_TRUE(f.area->StartJoistPointData.isEmpty());

    // An installed joist drawing takes the area whole.
    QList<int> drawn;
    installed.outputs.setJoistDrawing(
        [&](const TakeoffOutputContext&, TTakeoffData&, int floor, TJoistData& area, bool first) {
            drawn << floor << area.SearchMark << first;
        });
    f.job.LayoutJoistArea(context, 1, f.area->SearchMark, false);
    EXPECT_EQ(drawn, QList<int>({1, f.area->SearchMark, 0}));
    // An area the floor does not hold goes nowhere.
    f.job.LayoutJoistArea(context, 1, f.area->SearchMark + 1000, false);
    EXPECT_EQ(drawn.size(), 3);
}

TEST(TakeOffOutputsObject, WithoutScheduleBuildersTheJobKeepsItsSchedule)
{
    Installed installed;
    TTakeoffData job;
    TTakeoffSystemdata settings;
    TakeoffOutputContext context;
    context.TakeoffSystemData = &settings;
    TSchedulePointer entry;
    entry.SearchMark = 12;
    entry.Mark = "B1";
    job.PutStartMemberSchedule({entry});
    job.PutPenetrationFound(true);
    EXPECT_FALSE(installed.outputs.ScheduleBuildersPresent());
    EXPECT_FALSE(job.RebuildMemberSchedule(context));
    ASSERT_EQ(job.GetStartMemberSchedule().size(), 1);
    EXPECT_EQ(job.GetStartMemberSchedule().first().Mark, "B1");
    EXPECT_TRUE(job.GetPenetrationFound());

    // The builders leave what they are given as it was.
    bool penetrations = false;
    const QList<TSchedulePointer> kept =
        installed.outputs.SetScheduleList(context, {entry}, job, penetrations, false);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.first().Mark, "B1");
    TSchedulePointer filled = entry;
    installed.outputs.SetFloorBeamMemberSchedulePtr(context, filled, job, 1, 12);
    EXPECT_EQ(filled.Mark, "B1");
    EXPECT_EQ(filled.SearchMark, 12);
}
