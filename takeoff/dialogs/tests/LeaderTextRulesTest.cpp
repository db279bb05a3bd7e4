/*
 * Takes one leader through load, edit, store and cancel against a real job and settings object.
 * The test is a single sequence in which later steps read what earlier ones left in the job, so
 * their order matters. Text and font come from the leader itself, while the arrow ratio comes from
 * the settings and goes back there.
 */
#include "takeoff/dialogs/LeaderTextRules.h"

#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeOffTextData.h"
#include "model/takeoff/TTakeoffData.h"

#include <gtest/gtest.h>

TEST(LeaderTextRules, LoadStoreAndCancel)
{
    TTakeoffData job;
    TTakeoffSystemdata settings;
    settings.PutArrowRatio(0.8);
    KXFont font;
    font.name = QStringLiteral("Times New Roman");
    const int mark = job.GetTextData().AddNewLeader(QPoint(0, 0), QPoint(1000, 500), 1, font);
    job.GetTextData().PutLeaderText(QStringLiteral("Old text"));

    LeaderTextRules::Values v;
    ASSERT_TRUE(LeaderTextRules::load(job, settings, mark, 1, v));
    EXPECT_EQ(v.text, QStringLiteral("Old text"));
    EXPECT_EQ(v.font.name, QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(v.arrowRatio, 0.8);
    EXPECT_FALSE(LeaderTextRules::load(job, settings, mark, 2, v)) << "no such leader on floor 2";

    v.text = LeaderTextRules::appendNoteReference(QStringLiteral("Deck over"), QStringLiteral("N1"));
    EXPECT_EQ(v.text, QStringLiteral("Deck over~N1~"));
    v.showLeader = true;
    v.arrowRatio = 2.0;
    ASSERT_TRUE(LeaderTextRules::store(job, settings, mark, 1, v));
    // The text getters take no mark and read the current leader, so it has to be selected first.
    ASSERT_TRUE(job.GetTextData().SetLeader(mark, 1));
    EXPECT_EQ(job.GetTextData().GetLeaderText_(), QStringLiteral("Deck over~N1~"));
    EXPECT_TRUE(job.GetTextData().GetShowLeader());
    EXPECT_DOUBLE_EQ(settings.GetArrowRatio(), 1.5) << "the ratio is kept within 0.5 to 1.5";
    EXPECT_DOUBLE_EQ(LeaderTextRules::clampArrowRatio(0.1), 0.5);

    // The call with false must come first, because the one with true removes the mark.
    LeaderTextRules::cancel(job, mark, 1, false);
    EXPECT_TRUE(job.GetTextData().SetLeader(mark, 1)) << "an existing leader stays on Cancel";
    LeaderTextRules::cancel(job, mark, 1, true);
    EXPECT_FALSE(job.GetTextData().SetLeader(mark, 1)) << "a new leader goes on Cancel";
}
