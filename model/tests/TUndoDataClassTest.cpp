/*
 * Steps a whole job back through recorded states. AddToUnDoList stores the job as it stands, so
 * the newest snapshot matches the current state and an undo needs a second, older one.
 * RestoreLastUndo writes that older state into the job it is given. The tests cover the limit on
 * kept snapshots, a change made after an undo, and records edited through pointers.
 */
#include "model/takeoff/TUndoDataClass.h"

#include "model/takeoff/TTakeoffData.h"

#include <gtest/gtest.h>

TEST(TUndoDataClass, ElevenSnapshotsKeepTenAndNineUndosReachTheSecond)
{
    TTakeoffData job;
    TUndoDataClass undo;
    // Snapshots follow the change, so after eleven rounds the ten kept ones are states 2 to 11,
    // and state 11 is the job as it stands. That leaves nine steps back: n = 1 gives state 10 and
    // n = 9 gives state 2.
    for (int i = 1; i <= 11; ++i) {
        job.PutFloorLabel(1, QStringLiteral("state %1").arg(i));
        job.AddPostsData({i, 0}, QStringLiteral("P%1").arg(i), -1, 1, "", "", 0, 0);
        undo.AddToUnDoList(job);
    }
    const TTakeoffData* const same = &job;
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(undo.GetAnyUndoLeft());
        undo.RestoreLastUndo(job);
        EXPECT_EQ(job.GetFloorLabel(1), QStringLiteral("state %1").arg(11 - n));
        EXPECT_EQ(job.LastMark, 11 - n);
        EXPECT_EQ(job.GetStartData(1)->StartPosts.size(), 11 - n);
    }
    EXPECT_EQ(job.GetFloorLabel(1), "state 2");
    EXPECT_FALSE(undo.GetAnyUndoLeft());
    undo.RestoreLastUndo(job);   // the first snapshot dropped out: nothing left to undo
    EXPECT_EQ(job.GetFloorLabel(1), "state 2");
    EXPECT_EQ(job.GetStartData(1)->StartPosts.last().SearchMark, 2);
    EXPECT_EQ(&job, same);
}

TEST(TUndoDataClass, OneChangeOneUndoAndANewChangeAfterIt)
{
    TTakeoffData job;
    TUndoDataClass undo;
    // The untouched job has to be recorded first, or the change below would have nothing to go
    // back to.
    undo.AddToUnDoList(job);
    EXPECT_FALSE(undo.GetAnyUndoLeft());
    job.PutNumberOfFloors_(3);
    job.AddToiletsData({1, 1}, -1, 3);
    undo.AddToUnDoList(job);
    EXPECT_TRUE(undo.GetAnyUndoLeft());
    undo.RestoreLastUndo(job);
    EXPECT_FALSE(undo.GetAnyUndoLeft());
    EXPECT_EQ(job.GetNumberOfFloors(), 1);
    EXPECT_EQ(job.LastMark, 0);

    // One snapshot is left after the undo and serves as the base, so a single new change can be
    // undone again.
    job.PutFloorLabel(1, "after");
    undo.AddToUnDoList(job);
    EXPECT_TRUE(undo.GetAnyUndoLeft());
    undo.RestoreLastUndo(job);
    EXPECT_EQ(job.GetFloorLabel(1), "1st Floor");
    undo.DisposeAll();
    EXPECT_FALSE(undo.GetAnyUndoLeft());
}

TEST(TUndoDataClass, RecordsChangedInPlaceAfterASnapshotComeBackOnUndo)
{
    // The editor changes records through pointers into the job's lists: a
    // snapshot must not share them with the job.
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    job.AddInternalData({0, 0}, {0, 2400}, 2, "Frame", "", "", "", "L");
    job.GetConstructData().AddConstructData({0, 0}, {3000, 0}, job.LastMark, 2, &job);
    TTakeoffElementData& elements = job.GetElementData();
    elements.AddElementPtr(*elements.GetFloorBeamstartPtr(2), nullptr, -1, job.LastMark, true, 2)->Mark = "B1";
    const QStringList bounds{"1 0 0 4000 0 0", "2 4000 0 4000 3000 0"};
    job.GetJoistData().AddJoistArea(2, &bounds, job.LastMark, nullptr, false, nullptr);
    TTakeJoistData::AddJoistPointData(false, false, false, 1, *job.GetJoistData().GetJoistDataPtr())->JoistNumber = 7;
    TUndoDataClass undo;
    undo.AddToUnDoList(job);

    // Each kind of record is edited after the first snapshot. If a snapshot shared its lists with
    // the job, these edits would reach it too, and the undo would bring back 5,5, B2 and 8.
    job.GetTakeoffWallData().InternalList(2)->first().StartActualCo_ord = {5, 5};
    job.GetConstructData().SetConstructToStart(2);
    job.GetConstructData().PutConstructActual({9, 9}, {10, 10});
    elements.GetFloorBeamstartPtr(2)->front().Mark = "B2";
    job.GetJoistData().GetJoistAreaList(2)->front().StartJoistPointData.first().JoistNumber = 8;
    undo.AddToUnDoList(job);
    undo.RestoreLastUndo(job);

    EXPECT_EQ(job.GetTakeoffWallData().InternalList(2)->first().StartActualCo_ord, QPoint(0, 0));
    EXPECT_EQ(job.GetConstructData().lines(2)->first().StartActualCo_ord, QPoint(0, 0));
    EXPECT_EQ(job.GetElementData().GetFloorBeamstartPtr(2)->front().Mark, "B1");
    EXPECT_EQ(job.GetJoistData().GetJoistAreaList(2)->front().StartJoistPointData.first().JoistNumber, 7);
}
