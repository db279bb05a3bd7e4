#include "engine/mark/AppliedReactions.h"

#include "core/load/TDynamicLoadData.h"
#include "core/load/newkelvrapars.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

using namespace DesignCalc;

namespace {

// B2's own load: one dead case, 1.35 in strength and 1 in serviceability
// combination 1, "Dead".
struct Receiver {
    TDynamicLoadData L;
    TKelvracompData K;
    Receiver()
    {
        L.PutBaseLoads(1, "U", "1", "0 SPN", "T", "2", "2", QString(), true);
        L.PutNumOfBaseLoadCases(1);
        L.PutCFstr(1, 1, "1.35", "LS1");
        L.PutCFstr(1, 1, "1", "LS2");
        L.PutNumOfCombinations("LS1", 1);
        L.PutNumOfCombinations("LS2", 1);
        K.PutUserDefinedLoadCombHeading(1, "Dead");
    }
    double value(const QString& text) const
    {
        VariablesArray vars{};
        ParseResultRec parsed;
        return newkelvrapars::expand(text, vars, parsed, false) >= 1 ? newkelvrapars::GetRealResult(1, parsed) : -1e9;
    }
    double factored(int LC, const QString& type)
    {
        bool err = false;
        double total = 0;
        for (int c = 2; c <= L.GetNumOfBaseLoadCases(); ++c)
            total += L.GetCF(LC, c, type, err) * value(L.GetBaseMag(c));
        return total;
    }
};

// B1's reaction 2: G = 2, Q = 3 kN, published for "Dead" (1.35G) and
// "Dead+Live" (1.2G + 1.5Q)
const char* kReacts = "1500,2.70,6.90,~";
const char* kHeadings = "Dead,Dead+Live,~";
const char* kFactors = "1.35 0.00,1.20 1.50,~";

} // namespace

TEST(ApplyAdditionalReactions, ANewHeadingAddsACombinationThatRebuildsTheReaction)
{
    Receiver b2;
    const AppliedReactionsResult r =
        ApplyAdditionalReactions("P", "R", kReacts, kHeadings, kFactors, b2.L, b2.K, "B2");
    EXPECT_TRUE(r.UnableToDesign);
    EXPECT_FALSE(r.TooManyCombinations);
    EXPECT_TRUE(r.Refused.isEmpty());
    ASSERT_EQ(b2.L.GetNumOfBaseLoadCases(), 3);
    // the dead part, unfactored, takes the dead case's factors
    EXPECT_EQ(b2.L.GetBaseMag(2), "2.00");
    EXPECT_EQ(b2.L.GetBaseTyp(2), "P");
    EXPECT_EQ(b2.L.GetBaseLoc(2), "1500");
    EXPECT_EQ(b2.L.GetCFstr(1, 2, "LS1"), "1.35");
    // the live part (6.90 - 2.00 x 1.20) / 1.50 = 3
    EXPECT_EQ(b2.L.GetBaseMag(3), "(6.90-2.00*1.20)/1.50");
    EXPECT_DOUBLE_EQ(b2.value(b2.L.GetBaseMag(3)), 3.0);
    // one combination more, with B1's heading and factors
    EXPECT_EQ(b2.L.GetNumOfCombinations(true, false), 2);
    EXPECT_EQ(b2.K.GetUserDefinedLoadCombHeading(2, false), "Dead+Live");
    EXPECT_TRUE(b2.K.GetUserDefinedApplyLoadsToOtherMembers(2));
    // the applied loads factored as B1 factored them: its reactions again
    EXPECT_NEAR(b2.factored(1, "LS1"), 2.70, 1e-9);
    EXPECT_NEAR(b2.factored(2, "LS1"), 6.90, 1e-9);
    EXPECT_NEAR(b2.factored(2, "LS2"), 5.0, 1e-9);
    bool err = false;
    EXPECT_DOUBLE_EQ(b2.L.GetCF(2, 1, "LS1", err), 1.2);   // the member's own dead load
}

TEST(ApplyAdditionalReactions, PermissibleStressCombinationsTakeTheReactionsToo)
{
    // B2 in permissible stress: its dead case with factor 1 in "Dead" and,
    // in a second case, "Dead+Live" known to it or not
    for (bool known : {false, true}) {
        SCOPED_TRACE(known ? "known heading" : "new heading");
        Receiver b2;
        b2.L.PutCFstr(1, 1, "1", "PS1");
        b2.L.PutK1str(1, "0.57", "PS1");
        b2.L.PutNumOfCombinations("PS1", 1);
        if (known) {
            b2.K.PutUserDefinedLoadCombHeading(2, "Dead+Live");
            for (const char* set : {"LS1", "LS2", "PS1"}) {
                b2.L.PutCFstr(2, 1, QString::fromLatin1(set) == "LS1" ? "1.2" : "1", set);
                b2.L.PutNumOfCombinations(set, 2);
            }
            b2.L.PutK1str(2, "0.8", "PS1");
        }
        // B1's reaction 2 in permissible stress: G = 2, Q = 3 kN, published
        // as G and G + Q with factors 1
        const AppliedReactionsResult r = ApplyAdditionalReactions(
            "P", "R", "1500,2.00,5.00,~", kHeadings, "1.00 1.00,1.00 1.00,~", b2.L, b2.K, "B2");
        EXPECT_TRUE(r.Refused.isEmpty());
        EXPECT_FALSE(r.TooManyCombinations);
        ASSERT_EQ(b2.L.GetNumOfBaseLoadCases(), 3);
        EXPECT_DOUBLE_EQ(b2.value(b2.L.GetBaseMag(2)), 2.0);
        EXPECT_DOUBLE_EQ(b2.value(b2.L.GetBaseMag(3)), 3.0);
        // the dead part with the dead case, the live part with the live
        // case: B1's reactions again in both permissible combinations
        EXPECT_EQ(b2.L.GetNumOfCombinations(false, false), 2);
        EXPECT_NEAR(b2.factored(1, "PS1"), 2.0, 1e-9);
        EXPECT_NEAR(b2.factored(2, "PS1"), 5.0, 1e-9);
        bool err = false;
        EXPECT_DOUBLE_EQ(b2.L.GetCF(2, 1, "PS1", err), 1.0);   // the member's own dead load
        EXPECT_GT(b2.L.GetK1(2, "PS1", err), 0.0);
        EXPECT_EQ(b2.K.GetUserDefinedLoadCombHeading(2, false).trimmed(), "Dead+Live");
    }
}

TEST(ApplyAdditionalReactions, AKnownHeadingAddsNoCombination)
{
    Receiver b2;
    b2.K.PutUserDefinedLoadCombHeading(2, " dead+live ");
    b2.L.PutCFstr(2, 1, "1.2", "LS1");
    b2.L.PutCFstr(2, 1, "1", "LS2");
    b2.L.PutNumOfCombinations("LS1", 2);
    b2.L.PutNumOfCombinations("LS2", 2);
    ApplyAdditionalReactions("P", "R", kReacts, kHeadings, kFactors, b2.L, b2.K, "B2");
    EXPECT_EQ(b2.L.GetNumOfCombinations(true, false), 2);
    EXPECT_EQ(b2.L.GetCFstr(2, 3, "LS1"), "1.50");
    // the dead part took the member's dead factor there: B1's reaction again
    EXPECT_NEAR(b2.factored(2, "LS1"), 6.90, 1e-9);
}

TEST(ApplyAdditionalReactions, A16thCombinationAndZeroFactorsAreRefused)
{
    Receiver full;
    full.L.PutNumOfCombinations("LS1", 15);
    const AppliedReactionsResult many =
        ApplyAdditionalReactions("P", "R", kReacts, kHeadings, kFactors, full.L, full.K, "B2");
    EXPECT_TRUE(many.TooManyCombinations);
    EXPECT_EQ(full.L.GetNumOfBaseLoadCases(), 2);   // the dead part only

    for (const char* factors : {"0.00 0.00,1.20 1.50,~", "1.35 0.00,1.20 0.00,~"}) {
        SCOPED_TRACE(factors);
        Receiver b2;
        const AppliedReactionsResult r =
            ApplyAdditionalReactions("P", "R", kReacts, kHeadings, factors, b2.L, b2.K, "B2");
        ASSERT_EQ(r.Refused.size(), 1);
        EXPECT_TRUE(r.Refused.first().contains("B2"));
        EXPECT_TRUE(r.Refused.first().contains(factors[0] == '0' ? "\"Dead\"" : "\"Dead+Live\""));
        EXPECT_EQ(b2.L.GetNumOfBaseLoadCases(), 1);
        EXPECT_EQ(b2.L.GetNumOfCombinations(true, false), 1);
    }

    // an axial load taken as a point load pushes the other way; a first
    // value of 0 adds no dead part
    Receiver up;
    ApplyAdditionalReactions("P", "A", "1500,0.00,6.90,~", kHeadings, kFactors, up.L, up.K, "B2");
    ASSERT_EQ(up.L.GetNumOfBaseLoadCases(), 2);
    EXPECT_EQ(up.L.GetBaseMag(2), "(-6.90-0.00*1.20)/1.50");
}

TEST(GatherMarkReactions, TakesTheNamedSupportOfEachMark)
{
    TestFolder folder;
    ScriptedPrompts prompts;
    TDesignData b1;
    b1.InitDesignRecord();
    b1.PutMark("B1");
    TDesignRecord R = b1.GetDesignDataRecord();
    R.AdditionalReactStr = "1.10 2.70 0.00 ,3.00 6.90 0.00 ,";
    R.AdditionalAxialStr = "0.50,0.70,";
    R.AddLCHeadingStr = "Dead,Dead+Live,";
    R.AddStrengthLCFactStr = "1.35 0.00,1.20 1.50,";
    b1.PutDesignDataRecord(R);
    ASSERT_TRUE(b1.SaveMark(folder.path(), "JOB", folder.path()));
    const ReactionGroups g =
        GatherMarkReactions(mct_Australia, "P R B1 2 1500,A X B1 1 800,P R NONE 1 10", folder.path(), "JOB",
                            folder.path());
    EXPECT_EQ(g.Reacts, "1500,2.70,6.90,~800,0.50,0.70,~");
    EXPECT_EQ(g.Headings, "Dead,Dead+Live,~Dead,Dead+Live,~");
    EXPECT_EQ(g.Factors, "1.35 0.00,1.20 1.50,~1.35 0.00,1.20 1.50,~");
}
