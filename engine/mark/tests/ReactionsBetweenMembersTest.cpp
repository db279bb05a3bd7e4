// Joists calculated on their own spans pass their reactions to the beam
// that carries them: the beam takes back the joists' unfactored dead and
// live reactions, in limit-state and in permissible-stress design.

#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "core/load/newkelvrapars.h"
#include "engine/mark/CurrentMember.h"
#include "engine/mark/VanrCalculateMark.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>

using namespace DesignCalc;

namespace {

QString shippedData() { return QStringLiteral(LUMORA_SOURCE_DIR "/data/"); }

// A member model of uniform loads over its whole length: G (kN/m) in every
// combination, Q (kN/m, none when 0) in the second, "G" and "G+Q".
void model(TKelvracompData& K, const char* Mark, double G, double Q, const QString& Spans, bool LimitState)
{
    K.PutBM_Mark(QString::fromLatin1(Mark));
    K.Putmat(u'T');
    K.PutBM_lengthXAxis(Spans);
    auto load = [](const char* comb, double w) {
        TBeamLoads l;
        l.LR_LCase = QString::fromLatin1(comb);
        l.LR_LType = QStringLiteral("U");
        l.LR_UDLVarible = QStringLiteral("NONE");
        l.LR_Magnitude = QString::number(w);
        l.LR_Locs = QStringLiteral("0 SPN");
        l.LR_Calculate = true;
        return l;
    };
    K.PutXLoadArray(1, load("A", G));
    int n = 1;
    if (Q > 0)
        K.PutXLoadArray(++n, load("2", Q));
    K.PutNumberOfLoadsX(n, false);
    K.PutNumberOfLoadsY(0, false);
    K.PutUserDefinedLoadCombHeading(1, QStringLiteral("G"));
    if (Q > 0)
        K.PutUserDefinedLoadCombHeading(2, QStringLiteral("Q"));
    K.PutDesignInLimitState(LimitState);
}

void mark(TDesignData& D, const char* Mark, const char* Master, int Depth, int Width)
{
    D.InitDesignRecord();
    D.PutMark(QString::fromLatin1(Mark));
    D.PutMasterMark(QString::fromLatin1(Master));
    D.PutSpacing(450);
    D.PutTimber(QStringLiteral("Seasoned Hardwood"));
    D.PutGrade(QStringLiteral("F17"));
    D.PutDepth(Depth);
    D.PutWidth(Width);
    D.PutNumberOf(1);
}

double value(const QString& text)
{
    VariablesArray vars{};
    ParseResultRec parsed;
    return newkelvrapars::expand(text, vars, parsed, false) >= 1 ? newkelvrapars::GetRealResult(1, parsed) : std::nan("");
}

} // namespace

TEST(ReactionsBetweenMembers, ABeamTakesTheJoistsUnfactoredReactions)
{
    // joists of 0.6 kN/m dead and 0.9 kN/m live (450 centres of 1.33 and
    // 2 kPa), over one span of 3600 or two of 3000
    const double G = 0.6, Q = 0.9;
    struct Case {
        const char* spans;
        bool limitState;
    };
    const Case cases[] = {{"3600", true}, {"3600", false}, {"3000 3000", true}, {"3000 3000", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spans << (c.limitState ? " limit state" : " permissible stress"));
        ScriptedPrompts prompts;
        TDesignData J;
        mark(J, "J1", "J1", 190, 45);
        TKelvracompData joist;
        model(joist, "J1", G, Q, QString::fromLatin1(c.spans), c.limitState);
        CurrentMemberInputs in;
        in.Calc.SystemPath = shippedData();
        in.SpanText = QString::fromLatin1(c.spans);
        in.EndBearing = 45;
        in.InternalBearing = 90;
        DesignStatusLabelStates labels;
        MemberReactions out;
        bool tooMany = false;
        ASSERT_TRUE(CalculateCurrentMember(in, J, joist, nullptr, labels, out, tooMany))
            << prompts.texts().join("|").toStdString();
        ASSERT_EQ(joist.GetDesignInLimitState(true), c.limitState);

        // by hand: wL/2 at each end of one span; two equal spans, by the
        // three-moment equation (M over the middle support wL^2/8), 3wL/8
        // at the ends and 10wL/8 in the middle
        const QStringList spans = QString::fromLatin1(c.spans).split(u' ');
        const double L = spans.first().toDouble() / 1000;
        const std::vector<double> share = spans.size() == 1 ? std::vector<double>{0.5, 0.5}
                                                            : std::vector<double>{3.0 / 8, 10.0 / 8, 3.0 / 8};
        const double g1 = c.limitState ? 1.35 : 1.0, g2 = c.limitState ? 1.2 : 1.0, q2 = c.limitState ? 1.5 : 1.0;
        const QStringList words = out.ReactionsOut.split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(words.size(), 2) << out.ReactionsOut.toStdString();
        EXPECT_EQ(out.HeadingsOut, "G,Q,");   // the model's own headings
        EXPECT_EQ(out.FactorsOut, c.limitState ? "1.35 1.50,1.20 1.50," : "1.00 1.00,1.00 1.00,");
        for (std::size_t s = 0; s < share.size(); ++s) {
            SCOPED_TRACE(s + 1);
            const QStringList one = words.at(0).split(u',', Qt::SkipEmptyParts);
            const QStringList two = words.at(1).split(u',', Qt::SkipEmptyParts);
            EXPECT_NEAR(one.value(int(s)).toDouble(), g1 * G * L * share[s], 0.01);
            EXPECT_NEAR(two.value(int(s)).toDouble(), (g2 * G + q2 * Q) * L * share[s], 0.01);
        }

        // the beam under support s of the joists: the reactions, headings and
        // factors the joists published, at the beam's mid-span
        for (std::size_t s = 0; s < share.size(); ++s) {
            SCOPED_TRACE(testing::Message() << "beam under support " << s + 1);
            const QStringList one = words.at(0).split(u',', Qt::SkipEmptyParts);
            const QStringList two = words.at(1).split(u',', Qt::SkipEmptyParts);
            TDesignData B;
            mark(B, "B1", "B1", 290, 45);
            B.PutSpanString(QStringLiteral("3000"));
            TKelvracompData beam;
            const double own = 0.3;   // kN/m
            model(beam, "B1", own, 0, QStringLiteral("3000"), c.limitState);
            VanrCalculateInputs b;
            b.SystemPath = shippedData();
            b.AdditionalReacts = QStringLiteral("1500,") + one.value(int(s)) + u',' + two.value(int(s)) + QStringLiteral(",~");
            b.AddLCHeadings = out.HeadingsOut + u'~';
            b.AddLCFactors = out.FactorsOut + u'~';
            TKelvraCompCalcData calc;
            bool many = false;
            ASSERT_TRUE(VanrCalculateMark(b, B, beam, nullptr, &calc, many)) << prompts.texts().join("|").toStdString();
            EXPECT_FALSE(many);
            const TDynamicLoadData& loads = *calc.GetXDynamicLoadData();
            ASSERT_EQ(loads.GetNumOfBaseLoadCases(), 3);
            // its dead and live parts are the joists' unfactored reactions
            EXPECT_NEAR(value(loads.GetBaseMag(2)), G * L * share[s], 0.01);
            EXPECT_NEAR(value(loads.GetBaseMag(3)), Q * L * share[s], 0.01);
            // and the beam factors them once: its reactions are half of its
            // own load and the point load at mid-span, each factored once
            const double P1 = g1 * G * L * share[s], P2 = (g2 * G + q2 * Q) * L * share[s];
            EXPECT_NEAR(B.GetReaction(1, 1), (g1 * own * 3.0 + P1) / 2, 0.01);
            EXPECT_NEAR(B.GetReaction(2, 1), (g1 * own * 3.0 + P1) / 2, 0.01);
            EXPECT_NEAR(B.GetReaction(1, 2), (g2 * own * 3.0 + P2) / 2, 0.01);
            EXPECT_NEAR(B.GetReaction(2, 2), (g2 * own * 3.0 + P2) / 2, 0.01);
            // the combinations it publishes for the member under it
            EXPECT_EQ(B.GetAddLCHeadingStr(), "G,Q,");

            // the same beam with the joists' loads put on it by hand, as
            // unfactored point loads of its own: the same governing ratio
            TDesignData H;
            mark(H, "B2", "B2", 290, 45);
            H.PutSpanString(QStringLiteral("3000"));
            TKelvracompData byHand;
            model(byHand, "B2", own, 0, QStringLiteral("3000"), c.limitState);
            auto point = [](const char* comb, double P) {
                TBeamLoads l;
                l.LR_LCase = QString::fromLatin1(comb);
                l.LR_LType = QStringLiteral("P");
                l.LR_UDLVarible = QStringLiteral("NONE");
                l.LR_Magnitude = QString::number(P, 'f', 6);
                l.LR_Locs = QStringLiteral("1500");
                l.LR_Calculate = true;
                return l;
            };
            byHand.PutXLoadArray(2, point("A", G * L * share[s]));
            byHand.PutXLoadArray(3, point("2", Q * L * share[s]));
            byHand.PutNumberOfLoadsX(3, false);
            byHand.PutUserDefinedLoadCombHeading(2, QStringLiteral("Q"));
            VanrCalculateInputs h;
            h.SystemPath = shippedData();
            TKelvraCompCalcData hc;
            ASSERT_TRUE(VanrCalculateMark(h, H, byHand, nullptr, &hc, many));
            EXPECT_GT(H.GetStressRatio(), 0.0);
            // the published reactions carry two decimals
            EXPECT_NEAR(B.GetStressRatio(), H.GetStressRatio(), 0.005 * H.GetStressRatio() + 1e-3);
            EXPECT_EQ(B.GetFailCaseNum(), H.GetFailCaseNum());
        }
    }
}
