/*
 * Checks the permissible-stress steel design against figures worked out here from closed formulas,
 * with All_FB_steel reused only where its raw bending stress is one of several limits. At a single
 * point, Set_Allow_steel_stresses first fills AllowWS and the equation codes in EqnArray, then
 * Check_steel_stress turns the actions into ratios against them. Check_Steel and CheckSteelBiAxial
 * are run over whole beams instead. The ratio for combination n is read from Values[160 + n], so
 * 161 belongs to the first and 162 to the second.
 */
#include "engine/steel/KELVRAsdes.h"

#include "engine/steel/tests/SteelBeamFixture.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace KELVRAsdes;

namespace {

// Has to stay 22/7: it lies about 0.04% above pi, which grows to 0.08% once squared in the Euler
// stress.
constexpr double p = 22.0 / 7.0;

// Permissible axial stress as 0.6 times the smaller root of the strut quadratic, with an
// imperfection term growing with LR squared. For LR = 80 and fy = 320, fco is 308.7, b is 344.0,
// the root is 204.2 and the result 122.5. LR must not be zero, since fco divides by its square.
double fac(double LR, double fy, double E = 200000)
{
    const double fco = p * p * E / (LR * LR);
    const double b = ((1 + 0.00003 * LR * LR) * fco + fy) / 2;
    return 0.6 * (b - std::sqrt(b * b - fy * fco));
}

// N and V are in kN and M in kNm, with compression negative; the tests scale them by 1000 and 1e6
// to get N and Nmm.
ActArray<double> actions(double N, double V, double M)
{
    ActArray<double> a;
    a[Axial] = N;
    a[Shear] = V;
    a[Moment] = M;
    return a;
}

// A cold-formed Z purlin of 200 mm depth, 2.4 mm, G450.
TSteelData purlin()
{
    TSteelData s;
    s.SteelTypeMark = PR;
    s.SD_depth = 203; s.SD_width = 79; s.sp1 = 21; s.SD_Flange_thk = 2.4; s.SD_Web_thk = 2.4;
    // These properties depend on each other, so change them together: Zxx is Ixx over half the
    // depth, 5.46e6 / 101.5 = 53.8e3, and Rxx is the root of Ixx / area, 78.5.
    s.SD_csa = 887; s.SD_Ixx = 5.46e6; s.SD_Zxx = 53.8e3; s.SD_Rxx = 78.5; s.SD_Iyy = 0.94e6;
    s.SD_ryy = 32.6; s.SD_Iw = 8.3e9; s.SD_Jxy = 1.7e3; s.SD_Ve = 0.3; s.sd_ymod = 200000;
    s.GradeValues = 450; s.SD_fyld = 450; s.NumberOf = 1;
    return s;
}

} // namespace

TEST(KELVRAsdes, AxialStressTakesPiAs22Over7)
{
    const TSteelData s = ub310();
    for (double LR : {20.0, 80.0, 150.0, 250.0}) {
        SCOPED_TRACE(LR);
        double fco = 0;
        bool halted = false;
        expectRel(perm_axial_stress(s, fco, halted, LR), fac(LR, 320));
        expectRel(fco, p * p * 200000 / (LR * LR));
    }
    // Created before the zero-slenderness call so that the message it raises is captured and can
    // be compared below.
    ScriptedPrompts prompts;
    double fco = 0;
    bool halted = false;
    EXPECT_EQ(perm_axial_stress(s, fco, halted, 0), 0.0);
    EXPECT_TRUE(halted);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("A divide by zero was encountered when calculating fco or k in SDES.")});
}

TEST(KELVRAsdes, BendingStressWithLateralBuckling)
{
    const TSteelData s = ub310();
    const double D = 304, tf = 10.2, fy = 320;
    struct Row { double LR; quint32 code; };
    // The three slendernesses pick the three branches. At 300, Fob is about 87, below fy, giving
    // code 8; at 60 it is about 969, above fy, giving code 9; at 1 the stress is simply 0.66 fy.
    for (const Row& row : {Row{1.0, 3}, Row{300, 8}, Row{60, 9}}) {
        SCOPED_TRACE(row.LR);
        PointRec P;
        quint32 code = 0;
        bool halted = false;
        const double fb = All_FB_steel(code, P, s, row.LR, 1.0, 0.0, D, 152, halted);
        EXPECT_EQ(code, row.code);
        if (row.code == 3) {
            expectRel(fb, 0.66 * fy);
            continue;
        }
        const double B = 2650000 / (row.LR * row.LR);
        const double A = std::sqrt(1 + std::pow(row.LR / (D / tf), 2) / 20) * B;
        const double Fob = 1.2 * A; // compact UB, centroid at mid-depth, K2 = 0
        expectRel(P.SteelData->Fob_, Fob);
        // No cap applies at this level: for LR = 60 the formula gives about 212.0, slightly over
        // 0.66 fy = 211.2. The cap is applied by Set_Allow_steel_stresses.
        expectRel(fb, row.code == 8 ? (0.55 - 0.1 * Fob / fy) * Fob : (0.95 - 0.5 * std::sqrt(fy / Fob)) * fy);
    }
}

TEST(KELVRAsdes, AllowableStressesOfHotRolledSections)
{
    // flange rule: wide flanges end at 0.6 fy (code 10), narrow ones by eqn 5.3(1)
    struct Row { double B; int rest; quint8 code; };
    // A code of 0 in a row means lateral buckling governs, so the expected code is the one
    // All_FB_steel returns. With a restraint spacing of 4000 the slenderness is 104.4 and the
    // stress about 155, below the flange limit of 192.
    for (const Row& row : {Row{165, 300, 10}, Row{30, 300, 11}, Row{165, 4000, 0}}) {
        SCOPED_TRACE(row.B);
        SteelBeam b(QStringLiteral("6000"), ub310());
        b.sd.SD_width = row.B;
        b.rest.TopRest_ = row.rest;
        b.rest.YaxisRest_ = 6000;
        b.rest.XAxisRest_ = 6000;
        PointRec P;
        P.dist = 3000;
        P.SN = 1;
        bool halted = false;
        Set_Allow_steel_stresses(1, 1, P, b.points, b.rest, b.spans, actions(0, 0, 10), b.md, b.sd, halted, &b.loads);
        ASSERT_FALSE(halted);
        const WorkStressRec& w = P.AllowWS[1];
        const double fy = 320;
        expectRel(w.F_b, 0.6 * fy);
        // F_sj is the strut stress about the minor axis (radius 38.3) and F_p about the major axis
        // (129.0); F_c is the Euler stress of the major axis alone.
        expectRel(w.F_sj, fac(6000 / 38.3, fy));
        expectRel(w.F_p, fac(6000 / 129.0, fy));
        expectRel(w.F_c, p * p * 200000 / std::pow(6000 / 129.0, 2));
        expectRel(P.AdoptedS1, row.rest / 38.3);
        const double B1 = (row.B - 6.1) / 2;
        // For the 165 wide flange the first term falls to about 17, so the floor of 0.6 fy = 192
        // holds; for the 30 wide one it is about 198 and governs.
        const double Fbc = std::max((0.72 - 0.00046875 * B1 * std::sqrt(fy)) * fy, 0.6 * fy);
        quint32 code = 0;
        PointRec Q;
        const double raw = All_FB_steel(code, Q, b.sd, row.rest / 38.3, 1, 0, 304, 152, halted);
        const double expected = std::min({raw, Fbc, 0.66 * fy});
        expectRel(w.F_t, expected);
        EXPECT_EQ(P.SteelData->EqnArray[1], row.code == 0 ? quint8(code) : row.code);
        EXPECT_EQ(P.SteelData->EqnArray[6], 6);
        // Y_mod carries the permissible shear stress here, not an elastic modulus.
        expectRel(w.Y_mod, 0.37 * fy);
    }
}

TEST(KELVRAsdes, PurlinCoefficientsShearAndBending)
{
    // The bottom restraint spacing relative to the span and the sign of M together select Cm.
    struct Row { int span; int bottom; double M; double Cm; };
    for (const Row& row : {Row{6000, 6000, 1, 1.3}, Row{6000, 6000, -1, 0.52}, Row{6000, 3000, 1, 0.84},
                           Row{6000, 3000, -1, 0.63}, Row{6000, 1500, 1, 0.78}, Row{6000, 0, -1, 0.68}}) {
        SCOPED_TRACE(row.bottom);
        SteelBeam b(QString::number(row.span), purlin());
        b.rest.BotRest_ = row.bottom;
        b.rest.TopRest_ = 1500;
        b.rest.XAxisRest_ = 6000;
        PointRec P;
        P.dist = 3000;
        P.SN = 1;
        bool halted = false;
        Set_Allow_steel_stresses(1, 1, P, b.points, b.rest, b.spans, actions(0, 0, row.M), b.md, b.sd, halted,
                                 &b.loads);
        ASSERT_FALSE(halted);
        EXPECT_EQ(P.SteelData->Cm, row.Cm);
        const WorkStressRec& w = P.AllowWS[1];
        // Ft and fco as every section has them
        expectRel(w.F_b, 0.6 * 450);
        EXPECT_EQ(P.SteelData->EqnArray[0], 4);
        expectRel(w.F_c, p * p * 200000 / std::pow(6000 / 78.5, 2));
        // The sign of M decides which flange restraint sets the buckling length: the bottom
        // spacing for negative M, otherwise the top spacing of 1500. A length of zero leaves no
        // lateral buckling, so the bending stress stays at 0.6 fy = 270.
        const double L = row.M < 0 ? row.bottom : 1500;
        if (L <= 0) {
            expectRel(w.F_t, 0.6 * 450);
            continue;
        }
        const double Fo = 722 / std::pow(L / 78.5, 2) * 1000;
        // The first limit, 49.5, governs for each length reached here; even at 6000 the second is
        // about 124.
        expectRel(w.F_p, std::min(0.165 * 0.3 * 1000, Fo));
        const double fbx = p * p * 200000 * std::sqrt(0.94e6 * 8.3e9) / (row.Cm * L * L * 53.8e3);
        // With L = 6000 and Cm = 0.52, fbx is about 173, below 450, so fb is about 88.6. With L =
        // 1500 and Cm = 1.3, fb reaches about 284 and is cut to 270.
        const double fb = 450 >= fbx ? (0.55 - 0.1 * fbx / 450) * fbx : (0.95 - 0.5 * std::sqrt(450 / fbx)) * 450;
        expectRel(w.F_t, std::min(fb, 0.6 * 450));
    }
    // shear: inelastic and elastic web buckling of AS1538
    for (double tw : {2.4, 1.0}) {
        SCOPED_TRACE(tw);
        SteelBeam b(QStringLiteral("6000"), purlin());
        b.sd.SD_Web_thk = tw;
        PointRec P;
        P.dist = 3000;
        P.SN = 1;
        bool halted = false;
        Set_Allow_steel_stresses(1, 1, P, b.points, b.rest, b.spans, actions(0, 0, 1), b.md, b.sd, halted, &b.loads);
        const double lw = (203 - 2 * tw) / tw;
        if (lw <= 621 * std::sqrt(5.34 / 450)) {
            expectRel(P.AllowWS[1].Y_mod, std::min(173 * std::sqrt(5.34 * 450) / lw, 0.4 * 450));
            EXPECT_EQ(P.SteelData->EqnArray[6], 0);
        } else {
            expectRel(P.AllowWS[1].Y_mod, 571380 / (lw * lw));
            EXPECT_EQ(P.SteelData->EqnArray[6], 1);
        }
    }
}

TEST(KELVRAsdes, StressRatiosAndCombinedEquations)
{
    SteelBeam b(QStringLiteral("6000"), ub310());
    b.rest.XAxisRest_ = b.rest.YaxisRest_ = 6000;
    b.rest.TopRest_ = 1000;
    b.rest.G13_[1] = 1.0;
    struct Row { double N; int dist; quint8 code; };
    // The axial ratio separates codes 13 and 15 at midspan: 20 kN uses about 0.10 of the strut
    // stress, 200 kN about 0.98. Distance 0 gives the support equation, and positive N the tension
    // one.
    for (const Row& row : {Row{-20, 0, 12}, Row{-20, 3000, 13}, Row{-200, 3000, 15}, Row{50, 3000, 14}}) {
        SCOPED_TRACE(row.code);
        PointRec P;
        P.dist = row.dist;
        P.SN = 1;
        bool halted = false;
        const auto a = actions(row.N, 0, 30);
        Set_Allow_steel_stresses(1, 1, P, b.points, b.rest, b.spans, a, b.md, b.sd, halted, &b.loads);
        Check_steel_stress(a, b.rest, 1, P, b.md, b.sd, b.spanText, QStringLiteral("100 100"), halted);
        ASSERT_FALSE(halted);
        const WorkStressRec& w = P.AllowWS[1];
        const double fa = std::abs(row.N) * 1000 / 5210, fb = 30e6 / 569e3;
        EXPECT_EQ(P.SteelData->EqnArray[9], row.code);
        const double axial = P.IntAct[Axial].Values[161];
        const double combined = P.IntAct[Combined].Values[161];
        expectRel(P.IntAct[Moment].Values[161], fb / w.F_t);
        switch (row.code) {
        case 12:
            expectRel(axial, fa / (0.6 * 320));
            expectRel(combined, axial + fb / w.F_t);
            break;
        case 13:
            expectRel(axial, fa / std::min(w.F_p, w.F_sj));
            expectRel(combined, axial + fb / w.F_t);
            break;
        case 15:
            // Compression amplifies the bending stress: fa = 38.4 against 0.6 F_c = 548 raises it
            // by about 7.5%.
            expectRel(combined, axial + fb / (1 - fa / (0.6 * w.F_c)) / w.F_t);
            break;
        default:
            expectRel(axial, fa / (0.6 * 320));
            // In tension the combined sum measures bending against 0.66 fy, while the separate
            // moment ratio still uses F_t.
            expectRel(combined, axial + fb / (0.66 * 320));
        }
    }
    ScriptedPrompts prompts;
    b.sd.SD_csa = 0;
    PointRec P;
    P.dist = 100;
    bool halted = false;
    Check_steel_stress(actions(-1, 0, 1), b.rest, 1, P, b.md, b.sd, b.spanText, QStringLiteral("100 100"), halted);
    EXPECT_TRUE(halted);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral(
        "A divide by zero was encountered when checking the steel stresses in SDES.")});
}

TEST(KELVRAsdes, DeflectionRatios)
{
    SteelBeam b(QStringLiteral("6000"), ub310());
    b.load(QStringLiteral("U"), QStringLiteral("1")).combination(1);
    PointRec P;
    P.SN = 1;
    struct Row { double delta; double d2, d3; };
    // The first ratio keeps the sign of the deflection, the second uses its size: -6 gives -0.3
    // and 300 / 1000. At 0.05 the span ratio is expected to be exactly 0, not 0.0025.
    for (const Row& row : {Row{12, 12 / 20.0, 300 / (6000 / 12.0)}, Row{0.05, 0.05 / 20, 0}, Row{-6, -0.3, 300 / 1000.0}}) {
        SCOPED_TRACE(row.delta);
        P.IntAct[Deflect].Values[1] = row.delta;
        bool halted = false;
        Check_Steel_Deflection(1, P, 20, 300, b.spans, b.md, b.sd, b.loads, halted);
        expectRel(P.IntAct[Deflect].Values[81], row.d2);
        expectRel(P.IntAct[Deflect].Values[161], row.d3);
    }
    bool halted = false;
    // P still holds the ratios of the last row, so the zeros show that a zero deflection limit
    // overwrites both results.
    Check_Steel_Deflection(1, P, 0, 300, b.spans, b.md, b.sd, b.loads, halted);
    EXPECT_EQ(P.IntAct[Deflect].Values[81], 0.0);
    EXPECT_EQ(P.IntAct[Deflect].Values[161], 0.0);
}

TEST(KELVRAsdes, MemberBearingAndStiffeners)
{
    SteelBeam b(QStringLiteral("6000"), ub310());
    b.md.UseLS_ = false;
    b.md.DesStr1 = QStringLiteral("PS1");
    b.md.DesStr2 = QStringLiteral("PS1");
    b.rest.TopRest_ = 1000;
    b.rest.XAxisRest_ = b.rest.YaxisRest_ = 6000;
    b.rest.BearLength_[1] = 10;
    b.load(QStringLiteral("U"), QStringLiteral("100")).combination(1).run();
    THeadLabelArray labels;
    CritRec crit;
    bool halted = false;
    Check_Steel(b.points, nullptr, b.spans, b.md, b.rest, 0, crit, b.sd, b.loads, nullptr, labels, labels,
                b.spanText, QStringLiteral("10 10"), halted, b.ctx);
    ASSERT_FALSE(halted);
    bool err = false;
    TReactionRec* r = NewKelvraApld::GetReactionPtr(b.ctx, 1, false, false, err, 1);
    ASSERT_NE(r, nullptr);
    expectRel(r->Reaction[1], 300, 1e-6);
    expectRel(r->AllowBearingStress, 0.75 * 320);
    expectRel(r->WebStrutFac, fac(std::sqrt(3.0) * 283.6 / 6.1, 320));
    // 10 x Fac x 165 / 1000 is well below 300 kN: two 75 x 8 stiffeners
    const TWebStiffnerRecord& W = r->WebStiffner;
    EXPECT_TRUE(W.WebStiffnerNeeded);
    EXPECT_EQ(W.WebStiffDepth, 75);
    EXPECT_EQ(W.WebStifThick, 8);
    EXPECT_EQ(W.NumWebStiff, 2);
    // Each stiffener adds its own strut stress, about 190 at slenderness 16.2, to the 240 of plain
    // bearing. The adopted stress is about 621 and the ratio 181.8 / 621 = 0.29.
    const double adopted = 2 * fac(std::sqrt(3.0) * 75 / 8, 320) + 240;
    expectRel(r->AdoptedBearingStress, adopted);
    expectRel(r->BearingRatio[1], 300e3 / (10 * 165) / adopted, 1e-6);
    expectRel(crit.BearingStress, r->BearingRatio[1]);
    // wL^2/8 = 450 kNm against Fb at midspan
    const PointRec& mid = b.at(3000);
    expectRel(crit.SV[Moment].StressFactor_, 450e6 / 569e3 / mid.AllowWS[1].F_t, 1e-6);
}

TEST(KELVRAsdes, OtherAxisAxialForceIsFoundAmongAllLabels)
{
    SteelBeam b(QStringLiteral("6000"), ub310());
    b.md.UseLS_ = false;
    b.md.DesStr1 = b.md.DesStr2 = QStringLiteral("PS1");
    b.rest.XAxisRest_ = b.rest.YaxisRest_ = b.rest.TopRest_ = 6000;
    b.load(QStringLiteral("U"), QStringLiteral("1")).combination(1).run();
    SteelBeam o(QStringLiteral("6000"), ub310());
    o.load(QStringLiteral("U"), QStringLiteral("1"));
    for (int c = 1; c <= 7; ++c)
        o.combination(c);
    o.run();
    for (PointRec& q : o.points)
        q.IntAct[Axial].Values[1] = -20; // kN of compression in base case 1
    THeadLabelArray labels, other;
    labels.fill(NONE);
    other.fill(NONE);
    // The same label sits in slot 1 here and slot 7 on the other axis, with NONE elsewhere, so a
    // search that stops early or matches by position misses the 20 kN.
    labels[1] = LC7;
    other[7] = LC7;
    CritRec crit;
    bool halted = false;
    Check_Steel(b.points, &o.points, b.spans, b.md, b.rest, 1, crit, b.sd, b.loads, &o.loads, labels, other,
                b.spanText, QStringLiteral("100 100"), halted, b.ctx);
    ASSERT_FALSE(halted);
    expectRel(b.at(3000).AllowWS[1].F_s, 20e3 / 5210);
    expectRel(b.at(3000).IntAct[Axial].Values[161],
              20e3 / 5210 / std::min(fac(6000 / 38.3, 320), fac(6000 / 129.0, 320)));
}

TEST(KELVRAsdes, BiaxialRatioAddsTheBendingRatiosOfPairedCombinations)
{
    SteelBeam x(QStringLiteral("4000"), ub310());
    x.md.UseLS_ = false;
    x.load(QStringLiteral("U"), QStringLiteral("5")).combination(1).combination(2).run();
    SteelBeam y(QStringLiteral("4000"), ub310());
    y.md.UseLS_ = false;
    y.load(QStringLiteral("U"), QStringLiteral("1")).combination(1).combination(2).run();
    PointRec& px = x.at(2000);
    PointRec& py = y.at(2000);
    px.IntAct[Moment].Values[161] = 0.5;
    px.IntAct[Moment].Values[162] = 0.4;
    // This value belongs to LC4, which X lacks. Pairing by slot instead of label would give 0.4 +
    // 0.25 rather than the expected 0.4 + 0.3.
    py.IntAct[Moment].Values[162] = 0.25;
    THeadLabelArray xl, yl;
    xl.fill(NONE);
    yl.fill(NONE);
    xl[1] = DL;
    xl[2] = LC3;
    yl[1] = LC3; // X's second combination pairs with Y's first
    yl[2] = LC4;
    py.IntAct[Moment].Values[161] = 0.3;
    CritRec cx, cy;
    bool halted = false;
    CheckSteelBiAxial(&x.points, &y.points, x.loads, y.loads, x.md, x.sd, xl, yl, cx, cy, halted);
    ASSERT_FALSE(halted);
    expectRel(px.IntAct[BiAxial].Values[162], 0.4 + 0.3);
    expectRel(py.IntAct[BiAxial].Values[161], 0.4 + 0.3);
    // DL of X has no partner in Y: nothing read past the last label, no ratio
    EXPECT_EQ(px.IntAct[BiAxial].Values[161], 0.0);
}
