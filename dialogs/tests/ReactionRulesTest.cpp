/*
 * Drives the grid that picks reactions of other marks, using marks saved to a job file in a
 * temporary folder. Fill loads the rows, Toggle picks or unpicks a cell, and the picks then feed
 * the result text, the totals and ConfirmPairs, so Fill has to come first. Rows count from 0,
 * reaction numbers from 1. Differing headings are handled in two stages: Toggle refuses a mark
 * with other headings, while ConfirmPairs asks about the same headings in another order. The last
 * test covers the multipliers a member keeps per reaction.
 */
#include "dialogs/ReactionRules.h"

#include "model/member/KelvraCompMemberDataTransfer.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

using ReactionRules::Pick;
using ReactionRules::ReactionGrid;

// A mark of the member file whose combinations 1 and 2 ("Dead", "Live")
// are passed on, with elastic reactions {reaction, kN in combination 1, 2}.
TBeamDetails mark(const char* name, std::initializer_list<std::pair<int, double>> reactions,
                  const char* heading2 = "Live")
{
    TBeamDetails m;
    m.BM_Mark = QString::fromLatin1(name);
    m.LD_Mark = m.BM_Mark;
    m.Description = QStringLiteral("Beam ") + QString::fromLatin1(name);
    m.AppliedLoadCombHeading[1] = QStringLiteral("Dead");
    m.AppliedLoadCombHeading[2] = QString::fromLatin1(heading2);
    m.AppliedApplyLoadsToOtherMembers[1] = true;
    m.AppliedApplyLoadsToOtherMembers[2] = true;
    // Factors start at 1.0 for both design methods, so totals equal the plain reactions until a
    // test changes one.
    for (int d = 1; d <= 2; ++d)
        for (int c = 1; c <= 15; ++c)
            m.AppliedLoadModFactors[d][c][1] = m.AppliedLoadModFactors[d][c][2] = 1.0;
    for (const auto& [r, kN] : reactions) {
        m.GravityElasticReacts[r][1] = kN;
        // Combination 2 gets twice combination 1, so the part beyond combination 1 is again kN:
        // with 8 it is 16 - 8 = 8.
        m.GravityElasticReacts[r][2] = 2 * kN;
        m.GravityActualReacts[r][1] = kN;
    }
    return m;
}

// A job file holding the given marks, and a member B9 that picks from them. The folder is declared
// before the settings because members are initialised in that order and the settings take its
// path.
struct Job {
    TestFolder folder;
    ScriptedPrompts prompts;
    TKelvraSystemData settings{folder.path()};
    TKelvracompData member;

    explicit Job(QList<TBeamDetails> marks)
    {
        for (TBeamDetails& m : marks)
            KelvraCompMemberDataTransfer::SaveMemberData(mct_Australia, folder.path(), QStringLiteral("JOB"), {}, m);
        // Fill receives only the settings and the member, so the settings must name the saved file
        // for the grid to find its marks.
        settings.PutLastFileDetails(folder.path(), QStringLiteral("JOB"));
        member.PutBM_Mark(QStringLiteral("B9"));
    }
};

TEST(ReactionRules, GridListsOtherMarksWithTheirReactions)
{
    Job job({mark("C1", {{1, 3}, {2, 4}}), mark("C3", {{1, 5}}), mark("C3-1", {{1, 5}}), mark("B9", {{1, 1}}),
             mark("E1", {})});
    job.member.PutLD_Mark(QStringLiteral("B9"));
    ReactionGrid grid;
    grid.Fill(false, job.settings, job.member);
    // its own mark, the dash mark and the mark without reactions are left out
    ASSERT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.MarkCell(0), QStringLiteral("C1,Beam C1"));
    EXPECT_EQ(grid.Cell(0, 2), QString());
    EXPECT_EQ(grid.Cell(0, 3), ReactionRules::NoReactionCell);
    // C1 was saved with reactions 1 and 2 only, so there is nothing to pick at 3.
    EXPECT_EQ(grid.Toggle(0, 3), ReactionGrid::Click::NotPickable);

    EXPECT_EQ(grid.Toggle(0, 2), ReactionGrid::Click::Toggled);
    EXPECT_EQ(grid.Toggle(1, 1), ReactionGrid::Click::Toggled);
    EXPECT_EQ(grid.ResultText(), QStringLiteral("2C1 1C3 "));
    EXPECT_EQ(grid.Picks(), QList<Pick>({{2, "C1"}, {1, "C3"}}));
    // unpicking needs no check
    EXPECT_EQ(grid.Toggle(0, 2), ReactionGrid::Click::Toggled);
    EXPECT_EQ(grid.ResultText(), QStringLiteral("1C3 "));
}

TEST(ReactionRules, EmptyJobHasNoRows)
{
    Job job({mark("E1", {})});
    ReactionGrid grid;
    grid.Fill(false, job.settings, job.member);
    EXPECT_EQ(grid.RowCount(), 0);
    EXPECT_EQ(ReactionRules::EmptyMessage(false), QStringLiteral("No reactions from other members were found."));
}

TEST(ReactionRules, TotalsUseTheDesignMethodsFactors)
{
    TBeamDetails c1 = mark("C1", {{1, 8}});
    c1.AppliedLoadModFactors[2][1][1] = 1.25; // limit state, dead
    c1.AppliedLoadModFactors[2][2][2] = 1.5;  // limit state, the rest of combination 2
    Job job({c1});
    ReactionGrid grid;
    grid.Fill(false, job.settings, job.member);
    ASSERT_EQ(grid.Toggle(0, 1), ReactionGrid::Click::Toggled);
    const auto ls = grid.Totals(2);
    EXPECT_DOUBLE_EQ(ls[1], 10.0);           // 8 x 1.25
    EXPECT_DOUBLE_EQ(ls[2], (16 - 8) * 1.5); // the difference to combination 1
    // Method 1 still has factors of 1.0, so the 8 stays 8.
    EXPECT_DOUBLE_EQ(grid.Totals(1)[1], 8.0);
    const QStringList labels = grid.TotalLabels(2, job.settings);
    EXPECT_TRUE(labels[0].startsWith(QStringLiteral(" Dead = 10"))) << labels[0].toStdString();
    EXPECT_TRUE(labels[0].endsWith(QStringLiteral(" kN x ")));
    EXPECT_EQ(labels[2], QString()); // nothing passed on
    // The flyover shows the reaction as 8, not the 10 that method 2 makes of it.
    const QStringList fly = grid.Flyover(0, 1, job.settings);
    EXPECT_TRUE(fly[0].startsWith(QStringLiteral(" Dead = 8"))) << fly[0].toStdString();
    EXPECT_EQ(grid.Flyover(0, 2, job.settings), QStringList(8));
}

TEST(ReactionRules, MismatchedHeadingsAreRefusedBothWays)
{
    Job job({mark("C1", {{1, 3}}), mark("C2", {{1, 3}}, "Wind"), mark("C3", {{1, 2}})});
    ReactionGrid grid;
    grid.Fill(false, job.settings, job.member);
    ASSERT_EQ(grid.Toggle(0, 1), ReactionGrid::Click::Toggled);
    // C1 is picked with Dead and Live, so C2 with Dead and Wind is refused and its cell stays
    // empty. C3 below matches C1 and is still accepted.
    EXPECT_EQ(grid.Toggle(1, 1), ReactionGrid::Click::Refused);
    EXPECT_EQ(grid.Cell(1, 1), QString());
    EXPECT_EQ(grid.Toggle(2, 1), ReactionGrid::Click::Toggled);
}

TEST(ReactionRules, ReactionTenKeepsItsNumber)
{
    Job job({mark("B1", {{10, 4}})});
    ReactionGrid grid;
    grid.Fill(false, job.settings, job.member);
    ASSERT_EQ(grid.Toggle(0, 10), ReactionGrid::Click::Toggled);
    EXPECT_EQ(grid.Picks(), QList<Pick>({{10, "B1"}}));

    // an existing list shows reaction 10, and reaction 1 of a mark apart
    Job other({mark("B1", {{10, 4}, {1, 2}}), mark("0B1", {{1, 2}}), mark("C4", {{1, 1}})});
    ReactionGrid view;
    view.Fill(false, other.settings, other.member);
    // "10B1" could be reaction 10 of B1 or reaction 1 of 0B1, and the job holds both. The text
    // must be read as reaction 10, and the multiplier 1.2 must not end up in the mark.
    view.ShowExisting(QStringLiteral("R>10B1*1.2+R>1C4"));
    ASSERT_EQ(view.RowCount(), 2);
    EXPECT_EQ(view.Picks(), QList<Pick>({{10, "B1"}, {1, "C4"}}));
}

TEST(ReactionRules, OkAsksForEachCombinationOfDifferentHeadings)
{
    // the same headings in another order pass the pick check; OK then asks
    // for combinations 2 and 3
    TBeamDetails c1 = mark("C1", {{1, 3}});
    c1.AppliedLoadCombHeading[3] = QStringLiteral("Wind");
    c1.AppliedApplyLoadsToOtherMembers[3] = true;
    c1.GravityElasticReacts[1][3] = 1;
    TBeamDetails c2 = mark("C2", {{1, 3}}, "Wind");
    c2.AppliedLoadCombHeading[3] = QStringLiteral("Live");
    c2.AppliedApplyLoadsToOtherMembers[3] = true;
    c2.GravityElasticReacts[1][3] = 1;
    Job job({c1, c2});
    ReactionGrid grid;
    grid.Fill(false, job.settings, job.member);
    ASSERT_EQ(grid.Toggle(0, 1), ReactionGrid::Click::Toggled);
    ASSERT_EQ(grid.Toggle(1, 1), ReactionGrid::Click::Toggled);

    struct Row { QList<TModalResult> answers; bool accepted; int asked; };
    // Two yes answers settle combinations 2 and 3, cancel rejects at the first question, and
    // ignore accepts without asking the second. Combination 1 is Dead in both marks and raises no
    // question.
    const Row rows[] = {{{mrYes, mrYes}, true, 2}, {{mrCancel}, false, 1}, {{mrIgnore}, true, 1}};
    for (const Row& r : rows) {
        ScriptedPrompts prompts(r.answers);
        EXPECT_EQ(grid.ConfirmPairs(), r.accepted);
        ASSERT_EQ(prompts.asked().size(), r.asked);
        EXPECT_EQ(prompts.asked().first().buttons, mbYes | mbCancel | mbIgnore);
    }
    ScriptedPrompts prompts({mrYes, mrYes});
    grid.ConfirmPairs();
    // Each mark is described by its headings for combinations 1 and 2 joined in capitals, so C2,
    // with Wind second, reads DEAD+WIND.
    EXPECT_EQ(prompts.texts().first(),
              QStringLiteral("For load combination 2, mark C1 is set for DEAD+LIVE, while mark C2 is set for "
                             "DEAD+WIND. Do you wish to comine these two reactions?"));
}

TEST(ReactionRules, MultipliersBelongToTheReactionNumber)
{
    TKelvracompData member;
    // The list counts from 0 but the member's multipliers from 1: 1.2 at index 1 is read back as
    // multiplier 2, and 1.8 at index 7 is the eighth.
    ReactionRules::StoreMultipliers(member, 3, {1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8});
    EXPECT_DOUBLE_EQ(ReactionRules::Multipliers(member, 3)[7], 1.8);
    EXPECT_DOUBLE_EQ(member.GetReactionMultiplier(3, 2, LA_Xaxis_), 1.2);
    // Reaction 1 was not stored, so it is compared with what the member itself returns, not with a
    // fixed number.
    EXPECT_DOUBLE_EQ(ReactionRules::Multipliers(member, 1)[0], member.GetReactionMultiplier(1, 1, LA_Xaxis_));
}

} // namespace
