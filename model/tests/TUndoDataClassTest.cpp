#include "model/takeoff/TUndoDataClass.h"

#include "model/takeoff/TTakeoffData.h"

#include <gtest/gtest.h>

TEST(TUndoDataClass, ElevenSnapshotsKeepTenAndNineUndosReachTheSecond)
{
    TTakeoffData job;
    TUndoDataClass undo;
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

    job.PutFloorLabel(1, "after");
    undo.AddToUnDoList(job);
    EXPECT_TRUE(undo.GetAnyUndoLeft());
    undo.RestoreLastUndo(job);
    EXPECT_EQ(job.GetFloorLabel(1), "1st Floor");
    undo.DisposeAll();
    EXPECT_FALSE(undo.GetAnyUndoLeft());
}
