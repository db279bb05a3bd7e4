/*
 * These tests fix how a job's members get their marks and how those marks are looked up, copied
 * and removed. Marks come from two places: the members held in a TTakeoffData and the design file
 * that TDesignData writes to a temporary folder. SetMark and CopyCurrentPostToNew consult both
 * when they pick the next number, while TakeOffMarkExists reads the design file only on request.
 * The folder and the job name together select the design file, so the tests pass the same pair to
 * each call.
 */
#include "model/takeoff/TTakeoffData.h"

#include "model/member/TDesignData.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TakeoffUtilities.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

namespace {

const QString Job = QStringLiteral("JOB");

// Returns void because ASSERT_TRUE can only stand in such a function. A failed save leaves this
// helper, but the calling test still runs on.
void designFile(const TestFolder& dir, const QStringList& marks)
{
    TDesignData design;
    design.LoadAllMarks(dir.path(), Job, nullptr, true);
    for (const QString& mark : marks) {
        design.InitDesignRecord();
        design.PutMark(mark);
        ASSERT_TRUE(design.SaveMark(dir.path(), Job, dir.path()));
    }
}

// Each code is different, so the letters of an expected mark show which setting SetMark chose.
TTakeoffSystemdata codes()
{
    TTakeoffSystemdata settings;
    settings.PutDefaultJoistCode("J");
    settings.PutDefaultRafterCode("R");
    settings.PutDefaultBeamCode("B");
    settings.PutDefaultBeamByOthersCode("BO");
    settings.PutDefaultRoofBeamCode("RB");
    settings.PutDefaultLintelCode("L");
    settings.PutDefaultPostCode("P");
    return settings;
}

} // namespace

TEST(TakeoffMemberMarks, NextFreeMarkSkipsMarksInUseWhateverTheirCase)
{
    ScriptedPrompts prompts;
    TestFolder dir;
    designFile(dir, {"j2", "B1", "L1", "L2"});
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    // With this flag off, floor 2 takes the rafter and roof beam codes where floor 1 takes the
    // joist and beam codes.
    job.PutFloorPlan(2, false);
    // A post holding J1 shows that a number is taken whatever kind of member uses it.
    job.AddPostsData({0, 0}, "J1", -1, 1, "", "", 90, 90);
    job.AddPostsData({0, 0}, "p1", -1, 2, "", "", 90, 90);
    const TTakeoffSystemdata settings = codes();
    struct Case {
        int type, floor;
        bool byOthers;
        const char* expected;
    };
    // J1 is on a post and j2 in the design file, so the next joist is J3. The by-others code wins
    // over the roof beam code on floor 2, giving BO1. Type 7 has no code and gets an empty mark.
    const Case cases[] = {
        {3, 1, false, "J3"}, {3, 2, false, "R1"}, {4, 1, false, "B2"}, {4, 2, false, "RB1"},
        {4, 2, true, "BO1"}, {5, 1, false, "L3"}, {6, 1, false, "P2"},  {7, 1, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(job.SetMark(c.type, c.floor, settings, dir.path(), Job, c.byOthers), QString::fromLatin1(c.expected));
    }
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST(TakeoffMemberMarks, MarkCheckComparesTheJobExactlyAndTheDesignFileWithoutCase)
{
    TestFolder dir;
    designFile(dir, {"B1"});
    TTakeoffData job;
    job.AddPostsData({0, 0}, "P1", -1, 1, "", "", 90, 90);
    struct Case {
        const char* mark;
        bool checkFile, expected;
    };
    // The job's P1 does not answer to p1, but the design file's B1 answers to b1, and only when
    // checkFile is set.
    for (const Case& c : {Case{"P1", false, true}, Case{"p1", false, false}, Case{"b1", true, true},
                          Case{"b1", false, false}, Case{"P2", true, false}}) {
        SCOPED_TRACE(c.mark);
        EXPECT_EQ(job.TakeOffMarkExists(c.mark, dir.path(), Job, c.checkFile, nullptr), c.expected);
        // The list is added to, not replaced: "kept" stays in front, then come the design file's
        // marks, then the job's. It is filled even when the mark asked for is not found.
        QStringList all{"kept"};
        EXPECT_EQ(job.TakeOffMarkExists(c.mark, dir.path(), Job, c.checkFile, &all), c.expected);
        EXPECT_EQ(all, c.checkFile ? QStringList({"kept", "B1", "P1"}) : QStringList({"kept", "P1"}));
    }
}

TEST(TakeoffMemberMarks, CopiedPostTakesTheNextPostMark)
{
    TestFolder dir;
    designFile(dir, {"P2"});
    TTakeoffData job;
    const int first = job.AddPostsData({100, 200}, "P1", -1, 1, "steel post", "galv", 90, 75);
    // The copy is made from the current post, so the source must be selected first.
    ASSERT_TRUE(job.SetPosts(first, 1));
    job.CopyCurrentPostToNew(1, {500, 600}, codes(), dir.path(), Job);
    // The copy follows its source in the floor's list, so one step from the start reaches it. P1
    // in the job and P2 in the design file leave P3.
    ASSERT_TRUE(job.SetPostsToStart(1));
    ASSERT_TRUE(job.SetNextPosts());
    EXPECT_EQ(job.GetPostMark(), "P3");
    EXPECT_NE(job.GetPostsSearchMark(), first);
    QPoint at;
    job.GetPostsActual(at);
    EXPECT_EQ(at, QPoint(500, 600));
    EXPECT_EQ(job.GetPostsDescription(), "steel post");
    EXPECT_EQ(job.GetPostsNotes(false, dir.path()), "galv");
    EXPECT_EQ(job.GetPostsDepth(), 90);
    EXPECT_EQ(job.GetPostsWidth(), 75);
}

TEST(TakeoffMemberMarks, RemovingAMarkFromTheDesignFile)
{
    TestFolder dir;
    designFile(dir, {"B1", "B2"});
    EXPECT_TRUE(TakeoffUtilities::VanrRemoveMark("B1", dir.path(), Job));
    // Removing a mark that is not there still counts as success.
    EXPECT_TRUE(TakeoffUtilities::VanrRemoveMark("B9", dir.path(), Job));
    TDesignData design;
    QStringList left;
    design.LoadAllMarks(dir.path(), Job, &left, true);
    EXPECT_EQ(left, QStringList({"B2"}));
    EXPECT_TRUE(TakeoffUtilities::VanrRemoveMark("B2", dir.path(), Job));
    // Taking out the last mark removes the design file itself, and a further removal without the
    // file succeeds too.
    EXPECT_FALSE(dir.exists("JOB.NVNR"));
    EXPECT_TRUE(TakeoffUtilities::VanrRemoveMark("B2", dir.path(), Job));
}

TEST(TakeoffMemberMarks, BeamsAndLintelsOfTheJobCount)
{
    TestFolder dir;
    TTakeoffData job;
    job.PutNumberOfFloors_(2);
    TTakeoffElementData& elements = job.GetElementData();
    PElementData beam = elements.AddElementPtr(*elements.GetFloorBeamstartPtr(2), nullptr, -1, job.LastMark, true, 2);
    beam->Mark = "B1";
    PElementData lintel = elements.AddElementPtr(*elements.GetLintelsstartPtr(1), nullptr, -1, job.LastMark, true, 1);
    lintel->Mark = "L1";
    // The beam is on floor 2 and the lintel on floor 1, yet each blocks its number on the other
    // floor. No design file exists here, so the job's own marks decide.
    EXPECT_EQ(job.SetMark(4, 1, codes(), dir.path(), Job, false), "B2");
    EXPECT_EQ(job.SetMark(5, 2, codes(), dir.path(), Job, false), "L2");
    EXPECT_TRUE(job.TakeOffMarkExists("L1", dir.path(), Job, false, nullptr));
    QStringList all;
    job.GetAllMarks(all);
    EXPECT_EQ(all, QStringList({"L1", "B1"}));
    // Starts at 0 so that the 2 found below must have been written by the search.
    int floor = 0;
    EXPECT_EQ(job.GetMarkSearchMark("B1", floor), beam->SearchMark);
    EXPECT_EQ(floor, 2);

    // an undo snapshot copies them; disposing a floor frees them
    TTakeoffData copy;
    copy.CopyFromClass(job);
    EXPECT_TRUE(copy.TakeOffMarkExists("B1", dir.path(), Job, false, nullptr));
    job.DisposeCurrentFloor(2, dir.path(), Job, false);
    EXPECT_FALSE(job.TakeOffMarkExists("B1", dir.path(), Job, false, nullptr));
    EXPECT_TRUE(copy.TakeOffMarkExists("B1", dir.path(), Job, false, nullptr));
}
