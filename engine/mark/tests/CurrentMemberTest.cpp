/*
 * Designs one joist mark for spans as a plan gives them and checks the spans, reactions and labels
 * that come back. PlanMember fills a mark and a model, runs CalculateCurrentMember in its
 * constructor and keeps the mark, the member record, the labels and the reactions for the tests to
 * read. The span cases differ in whether the plan has the model's spans, lacks its cantilever, has
 * more spans, or has cantilevers at both ends. The last tests call CheckSpanSigns,
 * AccumulateReactions and SetDesignStatusLabels directly on values set by hand, so they need no
 * design run.
 */
#include "engine/mark/CurrentMember.h"

#include "engine/mark/tests/JoistModelFixture.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace DesignCalc;

namespace {

QString shippedData() { return QStringLiteral(LUMORA_SOURCE_DIR "/data/"); }

// A joist model of `spans`: 1 kN/m in its one combination, which loads
// other members.
void model(TKelvracompData& K, const char* spans)
{
    PutUniformJoistModel(K, QStringLiteral("J1"), QStringLiteral("1"), QString::fromLatin1(spans));
}

// The spans are left out here, because each case gives them as the plan's span text. The master
// mark must name the model that model() puts into the member record.
void mark(TDesignData& D)
{
    D.InitDesignRecord();
    D.PutMark(QStringLiteral("B1"));
    D.PutMasterMark(QStringLiteral("J1"));
    D.PutSpacing(450);
    D.PutTimber(QStringLiteral("Seasoned Hardwood"));
    D.PutGrade(QStringLiteral("F17"));
    D.PutDepth(290);
    D.PutWidth(45);
    D.PutNumberOf(1);
}

// The calculation runs on construction, where a fatal gtest assertion cannot be used, so its
// result is kept in calculated and each test asserts it before reading anything else.
struct PlanMember {
    TDesignData D;
    TKelvracompData K;
    DesignStatusLabelStates labels;
    MemberReactions out;
    bool calculated = false;

    PlanMember(const char* modelSpans, const char* planSpans)
    {
        mark(D);
        model(K, modelSpans);
        CurrentMemberInputs in;
        in.Calc.SystemPath = shippedData();
        in.SpanText = QString::fromLatin1(planSpans);
        in.EndBearing = 45;
        in.InternalBearing = 90;
        bool tooMany = false;
        ScriptedPrompts prompts;
        calculated = CalculateCurrentMember(in, D, K, nullptr, labels, out, tooMany);
    }
    // ReactionsOut holds groups parted by spaces, each a list of values that ends in a comma. Only
    // the first group is read, one value per support from the start of the member; skipping empty
    // parts drops the piece after the last comma, and an empty text gives an empty vector.
    std::vector<double> reactions() const
    {
        std::vector<double> r;
        for (const QString& v : out.ReactionsOut.split(u' ').value(0).split(u',', Qt::SkipEmptyParts))
            r.push_back(v.toDouble());
        return r;
    }
};

} // namespace

TEST(CurrentMember, OwnSpansAreCalculatedOnceAndPassWholeLoadOn)
{
    // Model and plan both add up to 9 m, so the total load cannot tell them apart; the span string
    // shows that the plan's spans were the ones designed.
    PlanMember r("3000 3000 3000", "2400 3000 3600");
    ASSERT_TRUE(r.calculated);
    EXPECT_EQ(r.D.GetSpanString(), "2400 3000 3600");
    const std::vector<double> R = r.reactions();
    ASSERT_EQ(R.size(), 4u);
    // 1.35 x 1 kN/m over 9 m
    double sum = 0;
    for (double v : R)
        sum += v;
    // 1.35 x 9 = 12.15 kN. Four reactions each rounded to two decimals can be out by 4 x 0.005 =
    // 0.02 together, which is the tolerance.
    EXPECT_NEAR(sum, 1.35 * 9.0, 0.02);
    EXPECT_EQ(r.out.HeadingsOut, "Dead,");
    // the factors the reactions were worked with, so the carrying member
    // takes back the unfactored load: 1 kN/m over 9 m
    EXPECT_EQ(r.out.FactorsOut, "1.35 1.50,");
    EXPECT_NEAR(sum / r.out.FactorsOut.split(u' ').value(0).toDouble(), 9.0, 0.02);
    EXPECT_EQ(r.labels.Status.Text, r.D.GetMemberOK() ? "OK TO USE" : "NOT SUITABLE");
}

TEST(CurrentMember, AModelWithACantileverTakesAOneMillimetreOne)
{
    // A negative span is a cantilever. The plan has none where the model starts with one, so a
    // nominal -1 is put in front and the plan's own two spans follow unchanged.
    PlanMember r("-900 3600", "3000 3000");
    ASSERT_TRUE(r.calculated);
    EXPECT_EQ(r.D.GetSpanString(), "-1 3000 3000");
}

TEST(CurrentMember, FiveSpansAreCalculatedInWindowsAndTheWorstLast)
{
    // A model of three spans takes five as 1-3, 2-4 and 3-5. The mark is left holding the
    // governing window, while the reactions cover all six supports of the plan; the check above
    // 0.5 kN shows that no support was left at zero.
    PlanMember r("3000 3000 3000", "3000 3000 3000 3000 4500");
    ASSERT_TRUE(r.calculated);
    // the window ending in the long span governs
    EXPECT_EQ(r.D.GetSpanString(), "3000 3000 4500");
    const std::vector<double> R = r.reactions();
    ASSERT_EQ(R.size(), 6u);
    for (double v : R)
        EXPECT_GT(v, 0.5);
    // the ends carry about 3/8 wL of a continuous 3 m span
    EXPECT_NEAR(R.front(), 0.4 * 1.35 * 3.0, 0.3);
    // The last support carries the end of the 4500 span, the first only that of a 3000 span.
    EXPECT_GT(R.back(), R.front());
}

TEST(CurrentMember, CantileversAtBothEndsDesignEachEnd)
{
    // the longer end cantilever governs: it is designed too
    PlanMember r("-900 3600", "-600 3600 -2500");
    ASSERT_TRUE(r.calculated);
    // The model's cantilever comes first, so the plan's far end is designed turned round, with
    // -2500 in front. The reactions still run in plan order, which puts the support beside the
    // long cantilever at R[1].
    EXPECT_EQ(r.D.GetSpanString(), "-2500 3600");
    const std::vector<double> R = r.reactions();
    ASSERT_EQ(R.size(), 2u);
    // the support next to the long cantilever takes the larger reaction
    EXPECT_GT(R[1], R[0]);
    const double total = 1.35 * (0.6 + 3.6 + 2.5);
    // The load is 1.35 x 6.7 = 9.045 kN. This is a lower bound and not an equality, since the
    // larger reaction kept at a support may come from a different run than its neighbour's.
    EXPECT_GT(R[0] + R[1], total * 0.99);
}

TEST(CurrentMember, UnsetGeometryIsNotCalculated)
{
    TDesignData D;
    mark(D);
    TKelvracompData K;
    model(K, "3000");
    K.PutVariableArrayCode(1, lw0);
    CurrentMemberInputs in;
    in.Calc.SystemPath = shippedData();
    in.SpanText = QStringLiteral("3000");
    DesignStatusLabelStates labels;
    MemberReactions out;
    bool tooMany = false;
    EXPECT_FALSE(CalculateCurrentMember(in, D, K, nullptr, labels, out, tooMany));
    EXPECT_EQ(labels.Status.Text, "NOT CALCULATED");
    EXPECT_EQ(labels.Message.Text, "Geometry Data not set.");
    EXPECT_TRUE(labels.Message.Shown);
    EXPECT_FALSE(D.GetMemberCalculated());

    D.PutMasterMark(QString());
    EXPECT_FALSE(CalculateCurrentMember(in, D, K, nullptr, labels, out, tooMany));
    // The same labels object is used again with its message still shown from the first call, so
    // the call itself has to hide it when the mark names no model.
    EXPECT_FALSE(labels.Message.Shown);
}

TEST(CurrentMember, SpanSigns)
{
    // Signs are compared, not sizes: -900 agrees with -1. In the last case 0 is accepted against
    // -5, and a third span without a counterpart does not refuse the match.
    EXPECT_TRUE(CheckSpanSigns("-900 3000", "-1 3000"));
    EXPECT_FALSE(CheckSpanSigns("900 3000", "-1 3000"));
    EXPECT_FALSE(CheckSpanSigns("-900 3000", "900 3000"));
    EXPECT_TRUE(CheckSpanSigns("0 3000 400", "-5 3000"));
}

TEST(CurrentMember, AccumulatedReactionsKeepPositionsAndTheLargerMagnitude)
{
    TDesignData D;
    TKelvracompData K;
    // Only combination 1 loads other members, so the text has a single group.
    K.PutAppliedApplyLoadsToOtherMembers(1, true);
    K.PutAppliedLoadCombHeading(1, QStringLiteral("Dead"));
    for (int c = 2; c <= 15; ++c)
        K.PutAppliedApplyLoadsToOtherMembers(c, false);
    MemberReactions out;
    D.PutReaction(1, 1, 2.0);
    D.PutReaction(2, 1, 0.0);
    D.PutReaction(3, 1, 5.0);
    // The three reactions start at the second of four supports, so the first position is filled
    // with 0.00 to keep the others in place.
    AccumulateReactions(D, K, 2, 3, out);
    EXPECT_EQ(out.ReactionsOut, "0.00,2.00,0.00,5.00,");
    D.PutReaction(1, 1, -3.0);
    D.PutReaction(2, 1, 1.0);
    D.PutReaction(3, 1, 4.0);
    // Now from the first support: -3 replaces 0 and keeps its sign, 1 loses to the held 2, 4
    // replaces 0, and the fourth support, outside this run, keeps 5.
    AccumulateReactions(D, K, 1, 3, out);
    EXPECT_EQ(out.ReactionsOut, "-3.00,2.00,4.00,5.00,");
}

TEST(CurrentMember, StatusLabels)
{
    TDesignData D;
    TKelvracompData K;
    TDesignRecord R;
    R.MemberOK = true;
    R.StressRatio_ = 0.625;
    R.CantileverReinForcement = true;
    R.NumCantReinforcement = 2;
    R.WebStiffner = true;
    // Deflections count from 0 and combinations from 1: 11.6 belongs to combination 1 and the
    // larger 14.2 to combination 2, so the label gives 11.6 rounded to 12.
    R.Deflection_[0] = 11.6;
    R.Deflection_[1] = 14.2;
    D.PutDesignDataRecord(R);
    // combination 2 is a wind combination: not counted
    K.PutAppliedK1Val(1, true, 0.57);
    K.PutAppliedK1Val(2, true, 1.15);
    DesignStatusLabelStates L;
    SetDesignStatusLabels(D, K, L);
    EXPECT_EQ(L.Status.Text, "OK TO USE");
    EXPECT_EQ(L.Status.Colour, LabelColour::Teal);
    // 62.5 percent becomes 62, as halves round to even.
    EXPECT_EQ(L.Message.Text, "Member loaded to 62% of capacity");
    EXPECT_EQ(L.Deflection.Text, "Max. deflection = 12mm from Dead Load");
    EXPECT_EQ(L.Reinforcement.Text, "2/15mm F11 Ply reinforcement is required along cant.");
    EXPECT_EQ(L.WebStiffener.Text, "Web stiffener required at supports.");
    EXPECT_EQ(GetMaxDeflectionString(D, K, true), "12");

    R.MemberOK = false;
    R.BearingFailure = false;
    R.SupportCrushingFailure = true;
    D.PutDesignDataRecord(R);
    // Fresh labels, so that nothing shown by the passing run can be taken for output of this one.
    // The reinforcement values in R are still set, but a failed member must not show them.
    L = DesignStatusLabelStates();
    SetDesignStatusLabels(D, K, L);
    EXPECT_EQ(L.Status.Text, "NOT SUITABLE");
    EXPECT_EQ(L.Status.Colour, LabelColour::Red);
    EXPECT_EQ(L.Message.Text, "Supporting top plate failed");
    EXPECT_FALSE(L.Reinforcement.Shown);
}
