/*
 * Runs the member check, or single steps of it, on fixture beams and compares the ratios left on
 * the points and in the critical record with statics worked by hand. The full check goes through
 * CHECKTimberMember; other tests call CHECK_timb_STRESS on a hand-made point, or set the lateral
 * restraints and then the allowable stresses. These calls write into the beam's points, modifiers
 * and context, so cases in a table build a fresh beam each time.
 */
#include "engine/timber/tests/TimberBeamFixture.h"

#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

using namespace ZAVU1720;

namespace {

// Internal linkage lets another test file define a helper with the same name and signature.
void expectRel(double actual, double expected, double rel = 1e-9)
{
    EXPECT_NEAR(actual, expected, std::max(std::abs(expected) * rel, 1e-12));
}

// Values is split into blocks of 80 by combination k. For deflection, k holds the movement itself,
// 80 + k its ratio to the limit in millimetres and 160 + k its ratio to the span limit; for the
// other actions 160 + k holds the stress ratio read here.
double ratioAt(const PointRec& p, ActType a, int k) { return p.IntAct[a].Values[160 + k]; }

// A 4 m simple beam under 2 kN/m with creep factor 2, fully restrained,
// combination 1 with k1 = 0.8.
struct SimpleBeam : TimberBeam {
    // The beam is already analysed when the constructor ends. Midspan moment is 2 x 4^2 / 8 = 4
    // kNm and each reaction 4 kN; the creep factor of 2 doubles the deflection but not these.
    SimpleBeam()
        : TimberBeam(QStringLiteral("4000"))
    {
        load(QStringLiteral("U"), QStringLiteral("2"), QString(), QStringLiteral("2"));
        combination(1, {QStringLiteral("1")}, QStringLiteral("0.8"));
        run();
    }
};

} // namespace

TEST(TimberCheck, SimpleBeamBendingShearAndDeflectionOnEnginePoints)
{
    SimpleBeam beam;
    ASSERT_FALSE(beam.error);
    CritRec crit;
    QString failed;
    bool halt = false;
    // The 0 asks for all combinations; a positive number asks for that one alone.
    CHECKTimberMember(beam.axis(), 0, halt, {}, {}, nullptr, crit, false, QStringLiteral("B1"), nullptr, failed,
                      QString());
    ASSERT_FALSE(halt);
    const double w = 2.0, L = 4000.0, k1 = 0.8;
    const double Z = 45.0 * 190 * 190 / 6, I = 45.0 * 190 * 190 * 190 / 12, E = 14000;
    const double M = w * L * L / 8 / 1e6;
    // 4e6 / (270750 x 17 x 0.8) = 1.09. The ratio may pass 1 without halting the check.
    const double bending = M * 1e6 / (Z * 17 * k1);
    const PointRec& mid = beam.at(2000);
    expectRel(ratioAt(mid, Moment, 1), bending);
    // With no axial force the combined ratio falls back to plain bending.
    expectRel(ratioAt(mid, Combined, 1), bending);
    expectRel(crit.SV[Moment].StressFactor_, bending);
    EXPECT_EQ(crit.SV[Moment].location_, 2000);
    // 5 w L^4 / (384 E I) is 18.5 mm, doubled by creep to 37.0. That is 1.85 times the 20 mm limit
    // and 2.78 times span / 300. The tolerance is wider here because the engine supplies the
    // deflection.
    const double deflection = 5 * w * std::pow(L, 4) / (384 * E * I) * 2.0;
    expectRel(mid.IntAct[Deflect].Values[80 + 1], deflection / 20.0, 1e-6);
    expectRel(mid.IntAct[Deflect].Values[160 + 1], 300.0 / (L / deflection), 1e-6);
    expectRel(crit.CriticalValues.MaxDeflection, deflection, 1e-6);
    // shear at 1000: V = w (L/2 - x)
    const double V = w * 1000 / 1000;
    // 1500 combines the peak factor 1.5 of a rectangular section with 1000 N per kN: 2 x 1500 /
    // 8550 = 0.351 MPa against 1.16, a ratio of 0.30.
    expectRel(ratioAt(beam.at(1000), Shear, 1), V * 1500 / (45.0 * 190) / (1.45 * k1));
    EXPECT_EQ(ratioAt(mid, Axial, 1), 0.0);
}

TEST(TimberCheck, ShearIsSkippedStrictlyWithinOneAndAHalfDepthsOfASupport)
{
    struct Case { double dep; bool checked; };
    // round(1.5 x 1000/3) = 500: the point at 500 is exactly that far; 334 gives 501
    const Case cases[] = {{1000.0 / 3.0, true}, {334, false}, {190, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dep);
        SimpleBeam beam;
        // Changed after run(), so the points stay as they were and the check alone sees the new
        // depth. The section in mem is still 190 deep, which is why the expected stress keeps 45 x
        // 190.
        beam.vars[dep] = c.dep;
        CritRec crit;
        QString failed;
        bool halt = false;
        // This is the one call in these tests that passes true after crit.
        CHECKTimberMember(beam.axis(), 1, halt, {}, {}, nullptr, crit, true, QStringLiteral("B1"), nullptr, failed,
                          QString());
        ASSERT_FALSE(halt);
        const double V = 2.0 * (2000 - 500) / 1000;
        // A skipped point keeps a ratio of 0. Where it is checked, V is 3 kN and the ratio 0.45.
        const double expected = c.checked ? V * 1500 / (45.0 * 190) / (1.45 * 0.8) : 0.0;
        expectRel(ratioAt(beam.at(500), Shear, 1), expected);
    }
}

TEST(TimberCheck, FailedBearingIsLengthenedInStepsOfFiveMillimetres)
{
    SimpleBeam beam;
    beam.res.BearLength_[1] = 10;
    beam.res.BearLength_[2] = 10;
    // Lets the check lengthen a bearing that fails. At 10 mm the stress is 8.89 MPa, at 15 mm 5.93
    // and at 20 mm 4.44, the first value under the allowable 4.48.
    beam.mem.CalcBearing = true;
    CritRec crit;
    QString failed;
    bool halt = false;
    CHECKTimberMember(beam.axis(), 0, halt, {}, {}, nullptr, crit, false, QStringLiteral("B1"), nullptr, failed,
                      QString());
    ASSERT_FALSE(halt);
    // 4 kN over 45 x J against F'p k1 k7 = 5.6 x 0.8 x 1.0: J >= 19.84, so 20;
    // the member's end bearing length is then 20 and the far end passes on it
    EXPECT_EQ(failed, QStringLiteral("11"));
    for (int s = 1; s <= 2; ++s) {
        SCOPED_TRACE(s);
        // The check leaves its support records in ctx, counted from 1.
        const SupportBearing* b = beam.ctx.bearing(s);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Length, 20);
        expectRel(b->Stress[1], 4.0 * 1000 / (45.0 * 20), 1e-6);
        expectRel(b->Ratio[1], 4.0 * 1000 / (45.0 * 20) / (5.6 * 0.8), 1e-6);
    }
    // The longer bearing is written back to the member's results, so a later check on this beam
    // would start from 20.
    EXPECT_EQ(beam.res.BearLength_[1], 20);
    EXPECT_EQ(beam.mem.K_[1], 0.8);   // as the last point left it

    // without lengthening the ratio is kept as the member's bearing stress
    SimpleBeam plain;
    // CalcBearing is not switched on for this beam, so 5 mm stays. The ratio 17.8 / 4.48 = 3.97
    // outweighs bending at 1.09 and deflection at 2.78, which makes bearing the critical action.
    plain.res.BearLength_[1] = plain.res.BearLength_[2] = 5;
    CritRec crit2;
    QString failed2;
    CHECKTimberMember(plain.axis(), 0, halt, {}, {}, nullptr, crit2, false, QStringLiteral("B1"), nullptr, failed2,
                      QString());
    EXPECT_TRUE(failed2.isEmpty());
    expectRel(crit2.BearingStress, 4.0 * 1000 / (45.0 * 5) / (5.6 * 0.8), 1e-6);
    EXPECT_EQ(crit2.CriticalActionType, LatBearing);
}

TEST(TimberCheck, ConcentratedLoadBearsOnItsOwnLengthWithK7)
{
    TimberBeam beam(QStringLiteral("4000"));
    beam.load(QStringLiteral("P"), QStringLiteral("10"), QStringLiteral("2000"));
    beam.combination(1, {QStringLiteral("1")}, QStringLiteral("0.8"));
    beam.run();
    // Has to follow run(), since the point does not exist before it.
    beam.at(2000).PtLoadBearingLength = 50;
    CritRec crit;
    QString failed;
    bool halt = false;
    CHECKTimberMember(beam.axis(), 1, halt, {}, {}, nullptr, crit, false, QStringLiteral("B1"), nullptr, failed,
                      QString());
    ASSERT_FALSE(halt);
    const PointRec& p = beam.at(2000);
    EXPECT_TRUE(p.CheckPointLoadBuckling);
    // The width was not set by the test; the check took it from the 45 mm member.
    EXPECT_EQ(p.PtLoadBearingWidth, 45);
    expectRel(p.AppliedPointLoad[1], 10.0);
    expectRel(p.AppliedBearingPressure[1], 10000.0 / (45 * 50));
    expectRel(p.K_7, 1.20);
    // 4.44 MPa against 5.6 x 0.8 x 1.2 = 5.38 gives 0.83. k7 raises the bearing allowable and has
    // no part in the bending ratio below.
    expectRel(ratioAt(p, ShearPointLoad, 1), 10000.0 / (45 * 50) / (5.6 * 0.8 * 1.2));
    const double Z = 45.0 * 190 * 190 / 6;
    // P L / 4 is 10000 kN mm, and the last 1000 turns it into N mm, for a ratio of 2.72.
    expectRel(ratioAt(p, Moment, 1), 10.0 * 4000 / 4 * 1000 / (Z * 17 * 0.8));
}

TEST(TimberCheck, CombinedNotchAndLimitStateTensionRatios)
{
    // a point with allowable values set by hand; ratios from closed forms
    struct Case {
        // N and V are in kN and M in kNm; a positive N is tension and a negative one compression.
        const char* name; bool ls; double N; double V; double M;
        double combined;
    };
    const double A = 45.0 * 190, Z = 45.0 * 190 * 190 / 6;
    const double a0 = 6.0, a1 = 12.0, a4 = 5.0, a5 = 8.0;   // tension, bending, compression X and Y
    // fa is 2.34 MPa and fb 11.08 MPa.
    const double fa = 20 * 1000 / A, fb = 3 * 1e6 / Z;
    const double r = 10.2 / 17;   // F't / F'b
    // Each combined case takes the worse of two expressions. In permissible-stress tension these
    // are (0.6 x 11.08 + 2.34) / 6 = 1.50 and (11.08 - 2.34) / 12 = 0.73, so the first governs; in
    // compression they are 1.39 and 1.15. The moment of 0.00005 is small enough to count as none.
    const Case cases[] = {
        {"tension and bending", false, 20, 0, 3, std::max((r * fb + fa) / a0, (fb - fa) / a1)},
        {"compression and bending", false, -20, 0, 3, std::max(fb / a1 + fa / a4, (fb / a1) * (fb / a1) + fa / a5)},
        {"bending alone", false, 0, 0, 3, fb / a1},
        {"pure tension", false, 20, 0, 0.00005, fa / a0},
        // limit state: c2 in kNm, the axial term N x (dep / 6) / 1000
        {"limit state tension", true, 20, 0, 3, std::max(0.7 * 3 / a1 + 20 / a0, (3 - 20 * 190.0 / 6 / 1000) / a1)},
        {"limit state compression", true, -20, 0, 3, std::max(3 / a1 + 20 / a4, (3 / a1) * (3 / a1) + 20 / a5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimberBeam beam(QStringLiteral("4000"));
        beam.mem.UseLS_ = c.ls;
        // The stability factor that scales the moment in limit-state tension; the
        // permissible-stress cases use F't / F'b in that place.
        beam.mem.K_[12] = 0.7;
        // run() is not called, so this is the beam's sole point and the actions can be passed in
        // directly.
        beam.points.emplace_back();
        PointRec& p = beam.points.back();
        p.dist = 2000;
        p.SN = 1;
        WorkStressRec& w = p.AllowWS[1];
        // Slots by position: 0 tension, 1 bending, 2 and 4 compression about X, 5 compression
        // about Y, 7 shear.
        wsAt(w, 0) = a0;
        wsAt(w, 1) = a1;
        wsAt(w, 2) = a4;
        wsAt(w, 4) = a4;
        wsAt(w, 5) = a5;
        wsAt(w, 7) = 1.0;
        ActArray<double> act;
        act[Axial] = c.N;
        act[Shear] = c.V;
        act[Moment] = c.M;
        CHECK_timb_STRESS(beam.axis(), act, 1, false, p, QStringLiteral("B1"));
        expectRel(ratioAt(p, Combined, 1), c.combined);
        // With practically no moment the check overwrites both compression slots with the tension
        // allowable. The one case that gets here is in tension.
        if (std::abs(c.M) <= 0.0001) {
            EXPECT_EQ(wsAt(w, 4), a0);
            EXPECT_EQ(wsAt(w, 5), a0);
        }
    }
}

TEST(TimberCheck, NotchRatioFromShearAndBendingAtTheNetSection)
{
    struct Case { double M; double fbExpected; };
    // Net section 150 mm deep: 6750 mm2 and 168750 mm3.
    const double Narea = 45.0 * 150, NZ = 45.0 * 150 * 150 / 6;
    // a negative moment leaves no bending stress at the notch
    const Case cases[] = {{2.0, 2.0 * 1e6 / NZ}, {-2.0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.M);
        TimberBeam beam(QStringLiteral("4000"));
        beam.points.emplace_back();
        PointRec& p = beam.points.back();
        p.dist = 300;
        p.SN = 1;
        PtNrec n;
        n.Narea_ = Narea;
        n.NZxx = NZ;
        n.g40 = 0.5;
        p.PNotchData.push_back(n);
        wsAt(p.AllowWS[1], 1) = 10;
        wsAt(p.AllowWS[1], 7) = 1.2;
        // Slot 8 is the joint shear allowable, which divides the notch ratio together with g40;
        // slot 7 has no part in it.
        wsAt(p.AllowWS[1], 8) = 1.5;
        ActArray<double> act;
        act[Shear] = 3.0;
        act[Moment] = c.M;
        CHECK_timb_STRESS(beam.axis(), act, 1, false, p, QStringLiteral("B1"));
        const double fs = 3.0 * 1500 / Narea;
        const PtNrec& r = p.PNotchData.front();
        expectRel(r.Fs_n, fs);
        expectRel(r.Fb_n, c.fbExpected);
        // fs is 0.667 MPa. A moment of 2 kNm gives (4 x 0.667 + 11.85) / 0.75 = 19.4, and -2 kNm
        // drops the bending term and gives 3.56.
        expectRel(r.f_F, (4 * fs + c.fbExpected) / (0.5 * 1.5));
        // The notch result is also stored as the point's joint shear ratio, where the other ratios
        // are kept.
        expectRel(ratioAt(p, JntShear, 1), r.f_F);
    }
    // no G40: the message and a nominal ratio
    ScriptedPrompts prompts;
    TimberBeam beam(QStringLiteral("4000"));
    beam.points.emplace_back();
    PointRec& p = beam.points.back();
    p.dist = 300;
    // g40 is left at its default, which the message shows as 0.00. It would be a divisor, so the
    // check reports it and stores 0.1 instead of a quotient.
    p.PNotchData.push_back(PtNrec{});
    p.PNotchData.front().Narea_ = Narea;
    ActArray<double> act;
    act[Shear] = 1.0;
    CHECK_timb_STRESS(beam.axis(), act, 1, false, p, QStringLiteral("B1"));
    EXPECT_EQ(p.PNotchData.front().f_F, 0.1);
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(prompts.texts().first(), QStringLiteral("Notch check at 300 in B1\nis returning G40 = 0.00"));
}

TEST(TimberCheck, BiaxialBendingAddsTheTwoAxes)
{
    SimpleBeam x;
    SimpleBeam y;
    CritRec cx, cy;
    QString failed;
    bool halt = false;
    // Both axes must be checked first, because the biaxial step adds the bending ratios that these
    // calls leave on the points.
    CHECKTimberMember(x.axis(), 0, halt, {}, {}, nullptr, cx, false, QStringLiteral("B1"), nullptr, failed, QString());
    CHECKTimberMember(y.axis(), 0, halt, {}, {}, nullptr, cy, false, QStringLiteral("B1"), nullptr, failed, QString());
    THeadLabelArray labels;
    // The beams go in as X then Y but the critical records as Y then X. They share a type, so a
    // swap would compile.
    CheckTimberBiAxial(x.axis(), y.axis(), halt, labels, labels, cy, cx);
    const double rx = ratioAt(x.at(2000), Moment, 1);
    const double ry = ratioAt(y.at(2000), Moment, 1);
    // Twice 1.09, about 2.17, stored on the points of both beams.
    expectRel(ratioAt(x.at(2000), BiAxial, 1), rx + ry);
    expectRel(ratioAt(y.at(2000), BiAxial, 1), rx + ry);
    expectRel(cx.SV[BiAxial].StressFactor_, rx + ry);
}

TEST(TimberCheck, PreCamberAndCurrentSpan)
{
    TMemData m;
    // The radius of the camber curve, in metres, while x and L are in millimetres.
    m.CamberRatio_ = 500;   // m
    const double x = 1000, L = 6000;
    // Height of a circular arc above its chord: 9 is the half span of 3 m squared, and at x = 1 m
    // the offset from midspan is 2 m. The rise is close to (9 - 4) / (2 x 500) m, or 5 mm.
    expectRel(calc_precamb(m, x, L),
              1000 * (std::sqrt(500.0 * 500 - std::pow(x / 1000 - L / 2000, 2)) - std::sqrt(500.0 * 500 - 9.0)));
    m.CamberRatio_ = 0;
    EXPECT_EQ(calc_precamb(m, x, L), 0.0);
    ContSpanRec s;
    s.NumSpans = 3;
    // A cantilever is stored as a negative length but still counts 900 mm along the beam.
    s.Cont_span[1] = -900;
    s.Cont_span[2] = 3000;
    s.Cont_span[3] = 2000;
    struct Case { double x; int span; };
    // The spans end at 900, 3900 and 5900, and a position exactly on an end belongs to the span
    // that ends there.
    for (const Case& c : {Case{0, 1}, Case{900, 1}, Case{901, 2}, Case{3900, 2}, Case{5900, 3}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(GetCurrentSpan(s, c.x), c.span);
    }
}

TEST(TimberAllowable, ValuesByPositionInBothDesigns)
{
    for (const bool ls : {false, true}) {
        SCOPED_TRACE(ls ? "limit state" : "permissible stress");
        SimpleBeam beam;
        if (ls) {
            beam.combinationLS(1, {QStringLiteral("1")}, QStringLiteral("0.8"));
            beam.basic = {42, 25, 3.6, 34, 14, 3.6, 14000, 930, 0, 0, 0};
            // The first six factors all differ, so using the wrong one for an action would show.
            beam.capacity = {0.8, 0.75, 0.7, 0.65, 0.6, 0.55, 1, 1, 0, 0, 0};
        }
        beam.res.XAxisRest_ = 2400;   // k12 about X below 1
        // Longer than the member, so the 4000 span length governs about Y in k12y below.
        beam.res.YaxisRest_ = 99999;
        const std::size_t i = beam.indexAt(1000);
        PointRec& p = beam.points[i];
        bool halt = false;
        // Comes before the allowable stresses, which depend on the restraint state set here.
        SetLateralRestraints(beam.axis(), &p, halt);
        SetAllowableTimberStresses(beam.axis(), 1, halt, true, 3.0, i);
        ASSERT_FALSE(halt);
        const double k1 = 0.8;
        // Slenderness is 12.6 about X and 88.9 about Y, so Y has the lower factor. rhoC is read
        // from the point after the calls above.
        const double k12x = SetK12(p.rhoC, 2400 / 190.0), k12y = SetK12(p.rhoC, 4000 / 45.0);
        EXPECT_LT(k12y, k12x);
        const WorkStressRec& b = beam.basic;
        const WorkStressRec& c = beam.capacity;
        const double A = 45.0 * 190, Z = 45.0 * 190 * 190 / 6;
        const WorkStressRec& w = p.AllowWS[1];
        const double bending = b.F_b * k1 * beam.mem.K_[12];
        // Permissible-stress slots hold stresses, limit-state ones mostly capacities in kN or kNm:
        // tension is 10.2 x 0.8 = 8.16 MPa or 0.75 x 25 x 0.8 x 8550 / 1000 = 128 kN. Joint shear
        // stays a stress in both. Dividing by 1500 takes the peak factor 1.5 into the shear
        // capacity.
        const double expected[9] = {
            ls ? c.F_t * b.F_t * k1 * A / 1000 : b.F_t * k1,
            ls ? Z * c.F_b * bending / 1e6 : bending,
            0,
            ls ? c.F_c * b.F_c * k1 * A / 1000 : b.F_c * k1,
            0, 0, 0,
            ls ? c.F_s * b.F_s * k1 * A / 1500 : b.F_s * k1,
            ls ? c.F_sj * b.F_sj * k1 : b.F_sj * k1,
        };
        // Slots 2, 4 and 5 hold placeholder zeros in the table and are compared below with their
        // stability factors.
        for (int pos : {0, 1, 3, 7, 8}) {
            SCOPED_TRACE(pos);
            expectRel(wsAt(w, pos), expected[pos]);
        }
        expectRel(wsAt(w, 4), expected[3] * k12x);
        expectRel(wsAt(w, 5), expected[3] * k12y);
        // Slot 2 takes the lower of the two stability factors, here the one about Y.
        expectRel(wsAt(w, 2), expected[3] * k12y);
        expectRel(p.Kprod[Axial], k1);
    }
}

TEST(TimberAllowable, ANonPositiveBendingFactorIsReportedWithoutHalting)
{
    ScriptedPrompts prompts;
    SimpleBeam beam;
    // Makes the bending product negative; the message is raised for this as well as for zero.
    beam.mem.K_[2] = -1.0;
    const std::size_t i = beam.indexAt(1000);
    bool halt = false;
    SetLateralRestraints(beam.axis(), &beam.points[i], halt);
    SetAllowableTimberStresses(beam.axis(), 1, halt, false, 3.0, i);
    EXPECT_FALSE(halt);
    // Comparing the whole list also requires that there is exactly one message.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral(
                                   "While determining the stiffness modifier, K was found to be 0 (zero)\nThe current "
                                   "Load type is USER DEFINED SPANS and the Load Combination Case is 1.\nK vals = 0 in "
                                   "1720.1440)")});
}

TEST(TimberAllowable, KProductsEqualTheFactorByFactorProducts)
{
    struct Case { const char* name; bool lvl; bool round; bool sysBend; bool sysShear; bool notchMiddle; };
    const Case cases[] = {
        {"sawn", false, false, false, false, false},
        {"LVL in service at 20 %", true, false, false, false, false},
        {"round pole", false, true, false, false, false},
        {"system factor on bending and shear", false, false, true, true, false},
        {"notch in the middle third", false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimpleBeam beam;
        beam.mem.IsLVL = c.lvl;
        beam.mem.EMC = c.lvl ? 20 : 12;
        beam.mem.RoundTimber = c.round;
        beam.mem.AvgDiameter_ = 180;
        beam.mem.PoleShaved_ = c.round;
        beam.mem.K_[22] = 0.95;
        beam.mem.K_[2] = 0.9;
        // The settings from here on are the same in each case, so that several factors differ from
        // 1 and a missing one changes the product.
        beam.mem.Complex_ = true;
        beam.mem.KsysS_[1] = 1.15;
        beam.loads.PutSFcheckLC(1, Fbend, c.sysBend);
        beam.loads.PutSFcheckLC(1, Fshear, c.sysShear);
        beam.res.TopRest_ = 3;
        beam.res.BotRest_ = 20000;
        beam.res.XAxisRest_ = 2400;
        beam.res.YaxisRest_ = 99999;
        const std::size_t i = beam.indexAt(2000);
        PointRec& p = beam.points[i];
        // Just the last case has a notch. The point at 2000 lies in the middle third of the span,
        // from 1333 to 2667, and the call below sets the flag for it.
        if (c.notchMiddle) {
            p.PNotchData.push_back(PtNrec{});
            p.PNotchData.front().Narea_ = 45.0 * 150;
            p.PNotchData.front().NZxx = 45.0 * 150 * 150 / 6;
        }
        bool halt = false;
        SetLateralRestraints(beam.axis(), &p, halt);
        SetAllowableTimberStresses(beam.axis(), 1, halt, true, 4.0, i);
        ASSERT_FALSE(halt);
        // Makes sure that the stability factor takes part in the bending product instead of being
        // 1.
        EXPECT_LT(beam.mem.K_[12], 1.0);
        double product = 0.0;
        TMemData& m = beam.mem;
        // Compared exactly, without a tolerance, so both sides must multiply the same factors with
        // the same rounding.
        EXPECT_EQ(p.Kprod[Moment], GetKfactorCombined(1, Fbend, product, halt, beam.loads, m, false));
        EXPECT_EQ(p.Kprod[Shear], GetKfactorCombined(1, Fshear, product, halt, beam.loads, m, false));
        // For compression the value compared is the one left in product, not the return value.
        GetKfactorCombined(1, Fcomp, product, halt, beam.loads, m, false);
        EXPECT_EQ(p.Kprod[Axial], product);
        EXPECT_EQ(p.Kprod[AxialT], GetKfactorCombined(1, Ftens, product, halt, beam.loads, m, false));
        EXPECT_EQ(p.Kprod[JntShear], GetKfactorCombined(1, FjntShr, product, halt, beam.loads, m, c.notchMiddle));
        // The empty test keeps front() from being called on a point without a notch.
        EXPECT_EQ(p.PNotchData.empty() ? c.notchMiddle : p.PNotchData.front().NotchInMiddleThird, c.notchMiddle);
    }
}

TEST(TimberCheck, SupportingMemberIsCheckedForCrushing)
{
    SimpleBeam beam;
    beam.res.BearLength_[1] = beam.res.BearLength_[2] = 50;
    beam.mem.SupportingMemberGrade = QStringLiteral("F7");
    ZAVU1720::TimberAxis a = beam.axis();
    // Set on this local copy, as axis() builds a new one at each call. LUMORA_SOURCE_DIR must be a
    // string literal for it to join the text beside it.
    a.DataPath = QStringLiteral(LUMORA_SOURCE_DIR "/data/");
    CritRec crit;
    QString failed;
    bool halt = false;
    CHECKTimberMember(a, 0, halt, {}, {}, nullptr, crit, false, QStringLiteral("B1"), nullptr, failed, QString());
    ASSERT_FALSE(halt);
    // 4 kN on 50 x 45 against F7's working F'p of 3.0 MPa, k1 0.8, k7 at 150
    const double expected = 4.0 * 1000 / (50 * 45.0) / (3.0 * 0.8);
    const SupportBearing* b = beam.ctx.bearing(1);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->CheckSupportCrushing);
    EXPECT_EQ(b->SupportFp, 3.0);
    expectRel(ratioAt(beam.points[beam.indexAt(0)], SupportCrushing, 1), expected, 1e-6);
    // The flag picks the point at 4000 whose dist is not positive; at 0 it is not needed.
    expectRel(ratioAt(beam.points[beam.indexAt(4000, true)], SupportCrushing, 1), expected, 1e-6);
}

TEST(TimberCheck, CantileverDeflectionIsMeasuredAgainstItsOwnLength)
{
    // A negative length in the span text makes a cantilever, so the tip lies at 4000 and its point
    // has dist -4000.
    TimberBeam beam(QStringLiteral("3000 -1000"));
    beam.load(QStringLiteral("U"), QStringLiteral("2"), QString());
    beam.combination(1, {QStringLiteral("1")}, QStringLiteral("0.8"), 20, 300);
    beam.run();
    CritRec crit;
    QString failed;
    bool halt = false;
    CHECKTimberMember(beam.axis(), 1, halt, {}, {}, nullptr, crit, false, QStringLiteral("B1"), nullptr, failed,
                      QString());
    ASSERT_FALSE(halt);
    const PointRec& tip = beam.points.back();
    ASSERT_EQ(tip.dist, -4000);
    const double d = tip.IntAct[Deflect].Values[1];   // creep factor 1
    // Keeps the ratios below from passing on a deflection of nearly zero.
    ASSERT_GT(std::abs(d), 0.1);
    // Half of the 20 mm limit set by combination(). The sign of the movement is kept here, while
    // the span ratio below uses its size.
    expectRel(tip.IntAct[Deflect].Values[80 + 1], d / 10.0);           // the cantilever limit
    // Measured against the 1000 mm cantilever, with 1.0 in the place where a span has 300.
    expectRel(tip.IntAct[Deflect].Values[160 + 1], 1.0 / (1000 / std::abs(d)));
}

TEST(TimberCheck, LimitStateBendingAndSkippedCombinations)
{
    SimpleBeam beam;
    // The beam has already been analysed, yet these factors still count, because they are applied
    // to the base case results when the check runs.
    beam.combinationLS(1, {QStringLiteral("1.2")}, QStringLiteral("0.8"));
    beam.combinationLS(2, {QStringLiteral("1.5")}, QStringLiteral("0.94"));
    beam.basic = {42, 25, 3.6, 34, 14, 3.6, 14000, 930, 0, 0, 0};
    beam.capacity = {0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 1, 1, 0, 0, 0};
    CritRec crit;
    QString failed;
    bool halt = false;
    // The last argument names the combinations to leave out.
    CHECKTimberMember(beam.axis(), 0, halt, {}, {}, nullptr, crit, false, QStringLiteral("B1"), nullptr, failed,
                      QStringLiteral("2"));
    ASSERT_FALSE(halt);
    const double Z = 45.0 * 190 * 190 / 6;
    const double M = 1.2 * 2.0 * 4000.0 * 4000 / 8 / 1e6;
    const PointRec& mid = beam.at(2000);
    // 1.2 x 4 = 4.8 kNm against a capacity of 7.28 kNm gives 0.66.
    expectRel(ratioAt(mid, Moment, 1), M / (Z * 0.8 * 42 * 0.8 / 1e6));
    EXPECT_EQ(ratioAt(mid, Moment, 2), 0.0);   // skipped
    // only combination 2 when asked for it
    CHECKTimberMember(beam.axis(), 2, halt, {}, {}, nullptr, crit, false, QStringLiteral("B1"), nullptr, failed,
                      QString());
    // mid refers to the same point, so it shows the second call's result: 1.5 x 4 = 6 kNm against
    // 8.55 kNm at k1 = 0.94, or 0.70.
    expectRel(ratioAt(mid, Moment, 2), 1.5 * M / 1.2 / (Z * 0.8 * 42 * 0.94 / 1e6));
}
