/*
 * Exercises the rules for copying one floor's data onto another, against a small job built in a
 * temporary folder. A rules object is tied to a target floor, here floor 2. It reports which
 * source floors and data kinds are on offer, checks a selection, and then copies after asking
 * whether the target may be erased. The last test runs the prompt with scripted answers and reads
 * the job back to see what was erased.
 */
#include "takeoff/dialogs/CopyFloorDataRules.h"

#include "takeoff/dialogs/tests/DialogsJobFixture.h"

#include <gtest/gtest.h>

TEST(CopyFloorDataRules, SourcesSkipTheTargetAndBoxesFollowTheSourceData)
{
    DialogsJob j(3);
    // Floors 1 and 3 share a label, so the expected {1, 3} shows that an equal label neither
    // merges nor drops a source.
    j.job.PutFloorLabel(1, QStringLiteral("Same"));
    j.job.PutFloorLabel(3, QStringLiteral("Same"));
    CopyFloorDataRules rules(j.context(2), 2);
    EXPECT_EQ(rules.SourceFloors(), QList<int>({1, 3}));
    const CopyFloorBox e = rules.FloorEnabled(1);
    EXPECT_TRUE(e.External);
    EXPECT_TRUE(e.Posts);
    EXPECT_FALSE(e.Internal);
    EXPECT_FALSE(e.Joists);
    EXPECT_FALSE(e.AdditionalItems);
}

TEST(CopyFloorDataRules, ChecksInOrder)
{
    DialogsJob j(2);
    CopyFloorDataRules rules(j.context(2), 2);
    CopyFloorBox c;
    c.Joists = true;
    EXPECT_EQ(rules.Check(1, c, {}), QStringLiteral("When copying floor joists, you must also copy the external walls"));
    c.External = true;
    EXPECT_EQ(rules.Check(1, c, {}), QString()) << "the kinds the source lacks do not block";

    CopyFloorBox only;
    // Dimension lines and toilets do not count as data on their own; adding posts below gets past
    // this check, so the floor sheet rule is reached next.
    only.DimensionLines = true;
    EXPECT_EQ(rules.Check(1, only, {}), QStringLiteral("You have not selected any data to copy."));
    only.Toilets = true;
    EXPECT_EQ(rules.Check(1, only, {}), QStringLiteral("You have not selected any data to copy."));
    only.Posts = true;
    only.FloorSheets = true;
    EXPECT_EQ(rules.Check(1, only, {}), QStringLiteral("If copying floor sheets you must copy the floor joists as well."));
}

TEST(CopyFloorDataRules, JoistsNeedTheFloorBeamsOfTheSource)
{
    DialogsJob j(2);
    TDefaultFloorBeamData defaults;
    j.job.AddFloorBeamData(mct_Australia, QStringLiteral("FB1"), QPoint(0, 4000), QPoint(12000, 4000), QString(),
                           QString(), QString(), QString(), QString(), QString(), QString(), QString(), j.folder.path(),
                           1, -1, false, true, defaults);
    CopyFloorDataRules rules(j.context(2), 2);
    // Without a beam on the source, the same joists and external walls selection passes, as the
    // test above shows.
    ASSERT_TRUE(rules.FloorEnabled(1).Beams);
    CopyFloorBox c;
    c.Joists = true;
    c.External = true;
    EXPECT_EQ(rules.Check(1, c, {}), QStringLiteral("When copying floor joists, you must also copy the floor beams"));
}

TEST(CopyFloorDataRules, CopyAsksBeforeErasingAndNoCopiesNothing)
{
    DialogsJob j(2);
    CopyFloorDataRules rules(j.context(2), 2);
    ASSERT_TRUE(rules.TargetHasData());
    CopyFloorBox c;
    c.External = true;
    {
        // The inner scope ends this script before the next one, with its own answer, is created.
        ScriptedPrompts prompts({mrNo});
        EXPECT_FALSE(rules.Copy(1, c, {}));
        EXPECT_EQ(prompts.asked().size(), 1);
        EXPECT_TRUE(prompts.texts().first().startsWith(QStringLiteral("There is already data on the floor")));
    }
    EXPECT_EQ(j.externalWalls(2), 4);
    EXPECT_TRUE(j.job.SetPostsToStart(2));

    ScriptedPrompts prompts({mrYes});
    EXPECT_TRUE(rules.Copy(1, c, {}));
    // Both floors hold the same four-wall box, so this count cannot tell a copy from an untouched
    // target; the missing posts below do.
    EXPECT_EQ(j.externalWalls(2), 4);
    EXPECT_FALSE(j.job.SetPostsToStart(2)) << "the target was erased and posts were not copied";
    EXPECT_TRUE(rules.Finish());
}
