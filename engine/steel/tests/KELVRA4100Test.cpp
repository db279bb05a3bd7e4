/*
 * Tests steel member capacities by working out each expected number from the section's own
 * dimensions and comparing it with what the checks leave on the points. Most tests build a small
 * beam, run its analysis, call SetAllowableStresses for one point and then read the capacities
 * from that point; CheckSteelStresses must come after it, because it turns those capacities into
 * ratios. Other tests call a single formula directly, or run the whole member. SteelCodeName is
 * state shared between the checks, and ScriptedPrompts collects the messages they raise. Lengths
 * are in mm, forces in kN and moments in kNm, with compression negative.
 */
#include "engine/steel/KELVRA4100.h"

#include "core/load/CombinationTotals.h"
#include "engine/steel/tests/SteelBeamFixture.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace KELVRA4100;

namespace {

constexpr double pi = std::numbers::pi;

// AS4100 6.3.3 column curve written out.
double column(double Le, double r, double kf, double fy, double ab, double Ns)
{
    // For the first row of the column test, 3000 / 38.3 * sqrt(320 / 250) gives ln = 88.6. With ab
    // = 0 that is also l, eta is 0.245, xi 1.142 and ac about 0.62, so the strut keeps 62 percent
    // of Ns.
    const double ln = Le / r * std::sqrt(kf) * std::sqrt(fy / 250);
    const double aa = 2100 * (ln - 13.5) / (ln * ln - 15.3 * ln + 2050);
    const double l = ln + aa * ab;
    // eta is held at zero for l below 13.5. The two later steps then reduce to ac = 1 for any l of
    // magnitude under 90, so a stub column keeps the full Ns and the final min only trims
    // rounding.
    const double eta = std::max(0.0, 0.00326 * (l - 13.5));
    const double xi = ((l / 90) * (l / 90) + 1 + eta) / (2 * (l / 90) * (l / 90));
    const double ac = xi * (1 - std::sqrt(1 - std::pow(90 / (xi * l), 2)));
    return std::min(ac * Ns, Ns);
}

ActArray<double> actions(double N, double V, double M)
{
    ActArray<double> a;
    // The sign of N selects the branch in the capacity check: negative is compression, positive is
    // tension. Shear and moment are passed with the values the loaded beam has at the tested
    // point.
    a[Axial] = N;
    a[Shear] = V;
    a[Moment] = M;
    return a;
}

// A LiteSteel beam of 200 mm depth (hollow flanges 45 wide, 1.6 mm wall).
TSteelData lsb200()
{
    TSteelData s;
    s.SteelTypeMark = LSB;
    s.SD_name = QStringLiteral("200x45x1.6LSB");
    s.SD_depth = 200; s.SD_width = 45; s.SD_Flange_thk = 15; s.SD_Web_thk = 1.6;
    // The web depth is the overall depth less both hollow flanges: 200 - 2 * 15 = 170.
    s.SD_WebDepth = 170; s.sd_d1 = 170; s.SD_d = 170; s.SD_Ro = 2;
    s.SD_csa = 812; s.SD_Ixx = 5.07e6; s.SD_Zxx = 50.7e3; s.SD_Rxx = 79.0; s.SD_Iyy = 0.251e6;
    s.SD_ryy = 17.6; s.SD_Jxy = 1.67e3; s.SD_Iw = 1.89e9; s.SD_ZeyL = 8.0e3; s.SD_ZeyR = 8.0e3;
    // SD_Ae is smaller than the gross area of 812, and the flange yield of 450 differs from the
    // web yield of 380. A formula that picks the wrong area or the wrong yield therefore changes
    // the result and fails a test.
    s.SD_GJf = 2.4e9; s.SD_Ae = 740; s.sd_ymod = 200000; s.SD_fyld = 450; s.SD_fyldweb = 380;
    s.NumberOf = 1; s.ColdFormed = true;
    return s;
}

} // namespace

// Calls the strut, tie and elastic buckling formulas directly, without a beam, so a failure here
// points at a formula and not at how a member feeds it.
TEST(KELVRA4100, ColumnCurveAndColdFormedStruts)
{
    struct Row { double Le, r, kf, fy, ab, Ns; };
    // The rows vary the form factor and the sign of ab. The last one is a stub with ln of about
    // 2.4, which must come out at Ns itself.
    for (const Row& row : {Row{3000, 38.3, 1.0, 320, 0.0, 1667.2}, Row{6000, 129, 0.92, 300, 0.5, 1800},
                           Row{1500, 20, 1.0, 450, -0.5, 400}, Row{100, 50, 1.0, 350, 1.0, 500}}) {
        SCOPED_TRACE(row.Le);
        double ln, aa, l, eta, xi, ac;
        bool halted = false;
        const double nc = CalculateAllowableAxialCompression(ln, aa, l, eta, xi, ac, row.kf, row.Ns, row.ab, row.r,
                                                             row.fy, row.Le, 1, UB, halted);
        EXPECT_FALSE(halted);
        expectRel(nc, column(row.Le, row.r, row.kf, row.fy, row.ab, row.Ns));
        // The modified slenderness is an output of its own, so it is compared separately; a wrong
        // ln could otherwise hide behind the cap at Ns.
        expectRel(ln, row.Le / row.r * std::sqrt(row.kf * row.fy / 250));
    }
    // AS/NZS 4600: Foc = pi^2 E / (Le/r)^2, both sides of lambda_c = 1.5
    for (double Le : {500.0, 4000.0}) {
        double foc, lc, fn;
        bool halted = false;
        const double nc = CalculateAllowableAxialCompressionLSB(foc, lc, fn, 740, 17.6, 380, Le, 1, LSB, halted);
        const double f = pi * pi * 200000 / std::pow(Le / 17.6, 2);
        const double l = std::sqrt(380 / f);
        const double expFn = l <= 1.5 ? 380 * std::pow(0.658, l * l) : 380 * 0.877 / (l * l);
        expectRel(foc, f);
        expectRel(nc, 740 * expFn / 1000);
    }
    double nt1, nt2;
    bool halted = false;
    // The net area takes off 32 mm of the 1.6 mm wall, 51.2 mm2. Gross yielding gives 812 * 380 =
    // 308.6 kN and net rupture 0.85 * 760.8 * 490 = 316.9 kN, so yielding governs here.
    expectRel(CalculateAllowableAxialTensionLSB(nt1, nt2, 1, 0.85, 812, 812 - 32 * 1.6, 380, 490, LSB, halted),
              std::min(812 * 380.0, 0.85 * (812 - 51.2) * 490) / 1000);
    // ElasticBuckingLoad returns newtons, unlike the capacities above, which are divided by 1000.
    // Callers that combine it with an axial force in kN have to convert it first.
    expectRel(ElasticBuckingLoad(5.07e6, 3000), pi * pi * 200000 * 5.07e6 / 9e6);
}

// A zero length would make the slenderness zero and the buckling stress a division by zero. The
// formula must then return 0, set halted and raise exactly one message.
TEST(KELVRA4100, ZeroLengthStrutHaltsWithTheCodeName)
{
    ScriptedPrompts prompts;
    // The message quotes the shared code name. It is set here because this test calls the strut
    // formula directly, and the text must not depend on which test ran earlier.
    SteelCodeName() = QStringLiteral("AS4600");
    double foc, lc, fn;
    bool halted = false;
    EXPECT_EQ(CalculateAllowableAxialCompressionLSB(foc, lc, fn, 740, 17.6, 380, 0, 1, LSB, halted), 0.0);
    EXPECT_TRUE(halted);
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(prompts.texts()[0],
              QStringLiteral("A divide by zero was encountered when calculating Allowable Compression in AS4600"));
}

// Varies only the flange thickness, so that the flange slenderness alone moves the section from
// one regime to the next, and then checks a tube, which follows its own rules.
TEST(KELVRA4100, EffectiveModulusInItsThreeRegimes)
{
    // 310UB40.4 with thinner flanges: compact, non-compact, slender flange
    const TSteelData base = ub310();
    // The compact modulus is the plastic one, capped at 1.5 times the elastic one.
    const double Zx = base.SD_Zxx, Zc = std::min(base.SD_Sxx, 1.5 * Zx);
    const double k = std::sqrt(320.0 / 250);
    struct Row { double tf; double expected; };
    // With k = 1.131 and an outstand of 158.9 / 2, a 10.2 mm flange gives 8.8, below the plastic
    // limit 9. A 6 mm flange gives 15.0, between 9 and 16, and a 4 mm one gives 22.5, above 16.
    auto lam = [&](double tf) { return k * (165 - 6.1) / (2 * tf); };
    // Between the limits the modulus runs linearly from Zc at 9 down to Zx at 16, so 15.0 keeps
    // about 0.15 of the difference. Beyond 16 it falls as 16 / 22.5, to about 0.71 Zx.
    for (const Row& row : {Row{10.2, Zc}, Row{6.0, Zx + (16 - lam(6.0)) / (16 - 9.0) * (Zc - Zx)},
                           Row{4.0, Zx * 16 / lam(4.0)}}) {
        SCOPED_TRACE(row.tf);
        TSteelData s = base;
        s.SD_Flange_thk = row.tf;
        TSteelProperties4100 sp;
        bool halted = false;
        expectRel(CalcEffectiveSectionModulas(sp, s, halted), row.expected);
        expectRel(sp.lamef, lam(row.tf));
        // The limits belong to the section type, not to the flange thickness, so they must be the
        // same in all three rows: 9 and 16 for the flange, 82 and 115 for the web.
        EXPECT_EQ(sp.PL1, 9);
        EXPECT_EQ(sp.YL1, 16);
        EXPECT_EQ(sp.Pl2, 82);
        EXPECT_EQ(sp.YL2, 115);
    }
    // a slender tube: the lesser of the two slender forms, cold-formed column
    TSteelData chs;
    chs.SteelTypeMark = CHS;
    chs.SD_depth = 610; chs.SD_Web_thk = 6.4; chs.SD_fyld = 350; chs.SD_Zxx = 1.8e6; chs.SD_Sxx = 2.3e6;
    TSteelProperties4100 sp;
    bool halted = false;
    // The tube slenderness takes fy / 250 without a square root: 95.3 * 1.4 = 133.4. The two
    // slender forms then give factors of 0.95 and 3.24, so the first one governs.
    const double l = 610 / 6.4 * 350 / 250;
    expectRel(CalcEffectiveSectionModulas(sp, chs, halted),
              std::min(std::sqrt(120 / l) * 1.8e6, std::pow(240 / l, 2) * 1.8e6));
    EXPECT_EQ(sp.PL, 50);
}

// Follows the whole chain for a 6 m beam restrained only at its ends: section moment, moment
// factor, effective length, elastic buckling moment, slenderness reduction, and finally Mb.
TEST(KELVRA4100, MemberMomentCapacityOfABeamWithRestrainedEnds)
{
    SteelBeam b(QStringLiteral("6000"), ub310());
    // The section capacity is taken from SD_Zexx, so it is given directly and Ms is fixed at 320 *
    // 633e3 = 202.6 kNm whatever the flange class.
    b.sd.SD_Zexx = 633e3;
    b.load(QStringLiteral("U"), QStringLiteral("10")).combination(1).run();
    VariablesArray dv;
    // Both flanges get a restraint spacing equal to the span, which leaves one segment from end to
    // end.
    dv[lrtop] = dv[lrBot] = 6000;
    PointRec& P = b.at(3000);
    bool halted = false;
    SetAllowableStresses(P, b.points, b.spans, b.rest, 1, 1, b.loads, b.md, b.sd, dv, actions(0, 0, 45), halted);
    ASSERT_FALSE(halted);
    const TSteelProperties4100& sp = *P.SteelData4100;
    const double Ms = 320 * 633e3 / 1e6;
    // A load of 10 kN/m on 6 m gives 45 kNm at midspan and 33.75 kNm at the quarter points, so the
    // moment factor is 76.5 / 65.6 = 1.17.
    const double om = 1.7 * 45 / std::sqrt(2 * 33.75 * 33.75 + 45 * 45);
    const double kt = 1 + std::pow(10.2 / (2 * 6.1), 3) * 283.6 / 6000;
    const double Le = kt * 1.4 * 6000;
    // The elastic moment is expected with 22/7 squared, 9.878, where the cold-formed and column
    // checks use pi itself. Keep the two apart when changing either side.
    const double p2 = (22.0 / 7) * (22.0 / 7);
    // With kt = 1.028 the effective length is 8632 mm and Moa comes to about 58.6 kNm, far below
    // Ms.
    const double Moa = std::sqrt((p2 * 200000 * 7.65e6 / (Le * Le)) * (80000 * 157e3 + p2 * 200000 * 165e9 / (Le * Le))) / 1e6;
    // Ms / Moa = 3.46 gives a reduction of about 0.246. Times the moment factor 1.17 and Ms, this
    // leaves Mb at roughly 58 kNm; the cap at Ms matters only for short segments.
    const double Os = 0.6 * (std::sqrt(std::pow(Ms / Moa, 2) + 3) - Ms / Moa);
    EXPECT_FALSE(sp.FLR);
    EXPECT_EQ(sp.RestraintStr.toQString(), QStringLiteral("FF"));
    expectRel(sp.Om1, om);
    expectRel(sp.Kt, kt);
    expectRel(sp.Le, Le);
    expectRel(sp.Moa, Moa);
    expectRel(sp.Os, Os);
    expectRel(P.Mb, std::min(Os * om * Ms, Ms));
    // The per-combination record reuses its fields: F_t carries the moment capacity here, G_mod
    // the shear capacity below and F_c the compression capacity in the axial test. The index is
    // the combination number.
    expectRel(P.AllowWS[1].F_t, P.Mb);
    EXPECT_EQ(SteelCodeName(), QStringLiteral("AS4100"));

    // shear yield of the web, and the slender web's reduction
    PointRec& Q = b.at(750);
    SetAllowableStresses(Q, b.points, b.spans, b.rest, 1, 1, b.loads, b.md, b.sd, dv, actions(0, 22.5, 0), halted);
    const double Vw = 0.6 * 320 * 283.6 * 6.1 / 1000;
    expectRel(Q.SteelData4100->Vw, Vw);
    expectRel(Q.AllowWS[1].G_mod, Vw);
    // Thinning the web to 2.5 mm raises its slenderness from 52.6 to 128.3, past the limit of 82,
    // so the yield capacity is multiplied by (82 / 128.3)^2 = 0.41. Calling the check again on the
    // same point must replace the earlier result.
    b.sd.SD_Web_thk = 2.5;
    SetAllowableStresses(Q, b.points, b.spans, b.rest, 1, 1, b.loads, b.md, b.sd, dv, actions(0, 22.5, 0), halted);
    const double dt = std::sqrt(320 / 250.0) * 283.6 / 2.5;
    expectRel(Q.SteelData4100->Ov, std::pow(82 / dt, 2));
    expectRel(Q.AllowWS[1].G_mod, std::pow(82 / dt, 2) * 0.6 * 320 * 283.6 * 2.5 / 1000);
}

// Checks two points on either side of the moment at which shear capacity starts to fall, so that
// both the reduced and the unreduced branch are taken.
TEST(KELVRA4100, ShearAndBendingUsesTheReducedShearCapacity)
{
    SteelBeam b(QStringLiteral("6000"), ub310());
    b.sd.SD_Zexx = 633e3;
    b.load(QStringLiteral("U"), QStringLiteral("40")).combination(1).run();
    VariablesArray dv;
    dv[lrtop] = dv[lrBot] = 1000; // within the full-restraint limit of a UB
    const double Ms = 320 * 633e3 / 1e6, Vv = 0.6 * 320 * 283.6 * 6.1 / 1000;
    struct Row { int pos; double V, M; };
    double previous = 0.0;
    // These are the beam's own actions under 40 kN/m. At 750 mm the shear is 40 * 2.25 = 90 and
    // the moment 40 * 0.75 * 5.25 / 2 = 78.75; at 2250 mm they are 30 and 168.75.
    for (const Row& row : {Row{750, 90, 78.75}, Row{2250, 30, 168.75}}) {
        SCOPED_TRACE(row.pos);
        PointRec& P = b.at(row.pos);
        bool halted = false;
        const auto a = actions(0, row.V, row.M);
        SetAllowableStresses(P, b.points, b.spans, b.rest, 1, 1, b.loads, b.md, b.sd, dv, a, halted);
        // The stress check reads the capacities stored on the point, so it must follow
        // SetAllowableStresses with the same actions.
        CheckSteelStresses(P, a, b.sd, 1, b.md, QStringLiteral("100 100"), b.spanText, halted);
        ASSERT_FALSE(halted);
        EXPECT_TRUE(P.SteelData4100->FLR);
        const double phiMb = 0.9 * Ms;
        // The reduction starts at 0.75 * 182.3 = 136.7 kNm. 78.75 stays below it and keeps Vv;
        // 168.75 gives 2.2 - 1.6 * 0.926 = 0.72 of Vv.
        const double Vvm = row.M >= 0.75 * phiMb ? Vv * (2.2 - 1.6 * row.M / phiMb) : Vv;
        expectRel(P.SteelData4100->Vvm, Vvm);
        // Ratios are stored per combination from index 160 on, so 161 is combination 1.
        const double r = P.IntAct[ShearandBending].Values[161];
        expectRel(r, row.V / (0.9 * Vvm));
        // the reduced capacity never gives less than the plain shear ratio
        EXPECT_GE(r, P.IntAct[Shear].Values[161] - 1e-12);
        previous = r;
    }
    // A ratio left at zero would mean the combined check never ran at the last point.
    EXPECT_GT(previous, 0.0);
}

// The restraint limit of a closed section depends on the ratio of width to web depth, so choosing
// the clear depth or the overall depth changes the result.
TEST(KELVRA4100, ClosedSectionsUseTheClearWebDepthForFullRestraint)
{
    ScriptedPrompts prompts;
    TSteelData s;
    s.SteelTypeMark = RHS;
    s.SD_depth = 150; s.SD_width = 50; s.SD_Flange_thk = 4; s.SD_Web_thk = 4; s.SD_d = 142;
    s.SD_csa = 1520; s.SD_Ixx = 4.13e6; s.SD_Zxx = 55.1e3; s.SD_Sxx = 71.3e3; s.SD_Zexx = 55.1e3;
    s.SD_Rxx = 52.1; s.SD_Iyy = 0.725e6; s.SD_ryy = 21.8; s.SD_Jxy = 2.08e6; s.sd_ymod = 200000;
    s.SD_fyld = 350; s.SD_fyldweb = 350; s.NumberOf = 1;
    SteelBeam b(QStringLiteral("4000"), s);
    b.load(QStringLiteral("U"), QStringLiteral("2")).combination(1).run();
    for (double spacing : {1000.0, 3900.0}) {
        SCOPED_TRACE(spacing);
        VariablesArray dv;
        dv[lrtop] = dv[lrBot] = spacing;
        PointRec& P = b.at(2000);
        bool halted = false;
        SetAllowableStresses(P, b.points, b.spans, b.rest, 1, 1, b.loads, b.md, b.sd, dv, actions(0, 0, 4), halted);
        EXPECT_FALSE(halted);
        // With width 50 and clear depth 142 the limit is 600 * 0.352 * 0.714 * 21.8 = 3290 mm, so
        // a spacing of 1000 is fully restrained and 3900 is not.
        const double limit = (1800 - 1500 * 0.8) * (50.0 / 142) * (250.0 / 350) * 21.8;
        EXPECT_EQ(P.SteelData4100->FLR, spacing <= limit);
        // bw pins the depth itself: it must be the clear 142, not the overall 150, which would
        // shorten the limit to about 3114 mm.
        expectRel(P.SteelData4100->bw, 142);
    }
    EXPECT_TRUE(prompts.texts().isEmpty());
}

// Covers a segment with one free end whose effective length is not positive. The buckling
// reduction cannot be worked out there, so the main capacity has to stand, without a halt or a
// prompt.
TEST(KELVRA4100, UnrestrainedEndWithoutEffectiveLengthKeepsTheMainCapacity)
{
    ScriptedPrompts prompts;
    SteelBeam b(QStringLiteral("6000"), ub310());
    b.sd.SD_Zexx = 633e3;
    b.sd.OverRideKt = -1; // a user's factor that leaves no effective length
    b.rest.DiscreteLocations = true;
    // No restraint is listed at 0, so the segment that holds the point at 750 is free on its left
    // and held at 2000. This is what UF reports below.
    b.rest.DiscreteLocationsTop = QStringLiteral("2000 6000");
    b.load(QStringLiteral("U"), QStringLiteral("10")).combination(1).run();
    VariablesArray dv;
    PointRec& P = b.at(750);
    bool halted = false;
    SetAllowableStresses(P, b.points, b.spans, b.rest, 1, 1, b.loads, b.md, b.sd, dv,
                         actions(0, 0, 10 * 0.75 * 5.25 / 2), halted);
    EXPECT_FALSE(halted);
    EXPECT_TRUE(prompts.texts().isEmpty());
    const TSteelProperties4100& sp = *P.SteelData4100;
    EXPECT_EQ(sp.RestraintStr.toQString(), QStringLiteral("UF"));
    EXPECT_LE(sp.Le, 0.0);
    // Without an effective length the slenderness reduction stays at 1, so only the moment factor
    // can lower the capacity.
    EXPECT_EQ(sp.Os, 1.0);
    const double Ms = 320 * 633e3 / 1e6;
    const double den = std::sqrt(sp.M2 * sp.M2 + sp.M3 * sp.M3 + sp.M4 * sp.M4);
    const double raw = 1.7 * std::abs(P.Mm) / den;
    // An end segment converts the ordinary factor through this quadratic: 1.7, for example,
    // becomes 0.41 + 1.41 - 0.73 = 1.10. The cap at Ms still applies afterwards.
    const double om2 = 0.1431 * raw * raw + 0.8323 * raw - 0.7255;
    expectRel(sp.Om2, om2);
    expectRel(P.Mb, std::min(om2 * Ms, Ms));
    expectRel(sp.Mb_oh1, P.Mb);
}

// Follows a LiteSteel beam through the cold-formed rules in bending, then repeats the check on the
// same point with compression to fill in the axial record.
TEST(KELVRA4100, DistortionalBucklingOfALiteSteelBeam)
{
    SteelBeam b(QStringLiteral("4000"), lsb200());
    b.load(QStringLiteral("U"), QStringLiteral("1")).combination(1).run();
    VariablesArray dv;
    dv[lrtop] = dv[lrBot] = 4000;
    PointRec& P = b.at(2000);
    bool halted = false;
    SetAllowableStresses(P, b.points, b.spans, b.rest, 1, 1, b.loads, b.md, b.sd, dv, actions(0, 0, 2), halted);
    ASSERT_FALSE(halted);
    const TSteelProperties4100& sp = *P.SteelData4100;
    EXPECT_EQ(SteelCodeName(), QStringLiteral("AS4600"));
    EXPECT_EQ(sp.Kt, 1.0);
    const double L = 1.4 * 4000;
    const double My = 450 * 50.7e3 / 1e6;
    // The flange torsional stiffness and the web bending stiffness act in series, so GJe is below
    // the smaller of the two: 4.8e9 and 1.68e10 give 3.73e9.
    const double k1 = 2 * 2.4e9, k2 = std::pow(1.6, 3) * 200000 * L * L / (0.91 * pi * pi * 170);
    const double GJe = k1 * k2 / (k1 + k2);
    const double t = pi * pi * 200000 / (L * L);
    const double Mod = std::sqrt(t * 0.251e6 * (t * 1.89e9 + GJe)) / 1e6;
    const double ld = std::sqrt(My / Mod);
    // Here My = 22.8 and Mod = 7.80, so ld = 1.71, just past 1.7. The last branch applies, and My
    // / ld^2 is then Mod itself.
    const double Mc = ld <= 0.59 ? My : (ld < 1.7 ? 0.59 * My / ld : My / (ld * ld));
    expectRel(sp.LSB_GJe, GJe);
    expectRel(sp.LSB_Mod, Mod);
    expectRel(sp.LSB_Lamba_d, ld);
    expectRel(P.Mb, Mc);
    // compression about both axes; the amplification uses Ne in kN
    const TLSBaxialResultsRecord& lr = *P.LSBAxialResultsRecord;
    b.rest.XAxisRest_ = 4000;
    b.rest.YaxisRest_ = 1000;
    SetAllowableStresses(P, b.points, b.spans, b.rest, 1, 1, b.loads, b.md, b.sd, dv, actions(-10, 0, 2), halted);
    ASSERT_FALSE(halted);
    for (auto [axis, I, r, Le] : {std::tuple{LA_Xaxis_, 5.07e6, 79.0, 4000.0}, std::tuple{LA_Yaxis_, 0.251e6, 17.6, 1000.0}}) {
        SCOPED_TRACE(int(axis));
        expectRel(lr.r[axis], r);
        const double Ne = pi * pi * 200000 * I / (Le * Le);
        expectRel(lr.Ne[axis], Ne);
        // Ne is kept in newtons while the force is in kN. About the x axis Ne is 625.5 kN, so the
        // factor is 1 - 10 / 625.5 = 0.984.
        expectRel(lr.Alpha_N[axis], 1 - 10 / (Ne / 1000));
        const double foc = pi * pi * 200000 / std::pow(Le / r, 2);
        const double lc = std::sqrt(380 / foc);
        const double fn = lc <= 1.5 ? 380 * std::pow(0.658, lc * lc) : 380 * 0.877 / (lc * lc);
        expectRel(lr.N_PhiN[axis], 10 / (0.85 * 740 * fn / 1000));
    }
    // Dividing by Ne in newtons would leave the factor almost exactly at 1, so this guards the
    // direction as well as the unit of the amplification.
    EXPECT_LT(lr.Alpha_N[LA_Xaxis_], 1.0);
}

// Loads a web at an end and inside the span, once within its plain bearing capacity and twice
// beyond it, where stiffeners have to be sized.
TEST(KELVRA4100, WebBearingAndStiffenersOfAUniversalBeam)
{
    const TSteelData s = ub310();
    TMemData md;
    md.Axis = LA_Xaxis_;
    md.PhiBear = md.PhiMoment = 0.9;
    struct Row { double load; bool end; int thick; bool needed; };
    for (const Row& row : {Row{100, true, 0, false}, Row{400, true, 8, true}, Row{900, false, 20, true}}) {
        SCOPED_TRACE(row.load);
        PointRec P;
        P.dist = 1000;
        double ratio = 0;
        bool halted = false;
        DetermineWebBucklingCapacity(md, s, false, row.end, 100, 1, 0, P, row.load, ratio, halted, nullptr, nullptr,
                                     nullptr);
        const TWebStiffnerRecord& R = P.SteelData4100->WebStiffnerRecord;
        // The load spreads through the flange to one side at an end and to both sides inside the
        // span, so an end has half the spread: 125.5 mm against 151 mm.
        const double Bbf = (row.end ? 2.5 : 5) * 10.2 + 100;
        const double Bb = Bbf + (row.end ? 283.6 / 2 : 283.6);
        expectRel(R.Rby, 1.25 * Bbf * 6.1 * 320 / 1000);
        // For the end rows buckling governs: Rby is 306 kN but Rbb only about 175 kN, so 0.9 of
        // it, 157 kN, carries the load of 100 but not 400. Inside the span the limit is about 256
        // kN, below the load of 900.
        expectRel(R.Rbb, column(2.5 * 283.6, 6.1, 1, 320, 0.5, 6.1 * Bb * 320 / 1000));
        EXPECT_EQ(R.WebStiffnerNeeded, row.needed);
        if (!row.needed) {
            // Without stiffeners the ratio uses the plain web capacity, and the stiffener sizes
            // are not compared.
            expectRel(ratio, row.load / (std::min(R.Rby, R.Rbb) * 0.9));
            continue;
        }
        // outstand (165 - 6.1) / 2 = 79.45 gives 75 mm; two stiffeners on a UB
        EXPECT_EQ(R.WebStiffDepth, 75);
        EXPECT_EQ(R.NumWebStiff, 2);
        EXPECT_EQ(R.WebStifThick, row.thick);
        const double As = 2.0 * 75 * row.thick;
        // The stiffener strut includes a strip of web: 17.5 * 6.1 / 1.131 = 94.4 mm long, which
        // adds 576 mm2 to As.
        const double Aef = 6.1 * (17.5 * 6.1 / std::sqrt(320 / 250.0)) + As;
        const double Ie = std::pow(2 * 75 + 6.1, 3) * 16 / 12;
        // The stiffened capacity is the lesser of yielding and strut buckling. With 8 mm plates
        // yielding gives 384 + 306 = 690 kN and the strut, short enough to keep its full Ns, 568
        // kN. So Rs is 568 and the ratio for 400 kN is 0.78.
        const double Rs = std::min(As * 320 / 1000 + R.Rby,
                                   column(304 - 20.4, std::sqrt(Ie / Aef), 1, 320, 0.5, Aef * 320 / 1000));
        expectRel(R.Rs, Rs);
        expectRel(ratio, row.load / (Rs * 0.9));
        EXPECT_LE(ratio, 1.0);
        EXPECT_FALSE(R.WebStiffFailed);
    }
}

// A cold-formed web takes the lesser of a web and a flange bearing formula, each with its own
// yield stress and coefficients, in place of the stiffener design.
TEST(KELVRA4100, ColdFormedWebBearing)
{
    const TSteelData s = lsb200();
    TMemData md;
    md.Axis = LA_Xaxis_;
    md.PhiBear = 0.9;
    PointRec P;
    P.dist = 500;
    double ratio = 0;
    bool halted = false;
    const bool fails = DetermineWebBucklingCapacity(md, s, false, false, 70, 1, 0, P, 5, ratio, halted, nullptr,
                                                    nullptr, nullptr);
    const TLSBBearingResultRecord& L = P.SteelData4100->WebStiffnerRecord.LSBBearingResultrecord;
    const double t = 1.6, k = 380 / 228.0, m = t / 1.905, Lbw = 70 + 5 * 15;
    // The coefficients are clipped: c2 would be 1.0225 and is held at 1, while c5 is 0.607, just
    // above its floor of 0.6.
    const double C1 = 1.22 - 0.22 * k, c2 = std::min(1.0, 1.06 - 0.06 * 2 / (2 * t));
    const double c5 = std::max(0.6, 1.49 - 0.53 * k), c6 = 0.88 + 0.12 * m;
    const double Rbw = 16.3 * 1.28 * t * t * 380 * C1 * c2 * 1.0 * (1 - 0.00138 * 170 / t) * (1 + 0.007 * Lbw / t);
    const double Rbf = (1 + 0.217 * std::sqrt(70 / t)) * 15 * 1.28 * t * t * 450 * c5 * c6;
    expectRel(L.Rbw, Rbw);
    expectRel(L.Rbf, Rbf);
    // Rbw and Rbf are in newtons and Rb_ in kN. The web gives about 24.2 kN and the flange 32.1
    // kN, so the web governs.
    expectRel(L.Rb_, std::min(Rbw, Rbf) / 1000);
    expectRel(ratio, 5 / (std::min(Rbw, Rbf) / 1000 * 0.9));
    // The return value means failure, and must agree with the ratio. Here 5 / 21.7 is about 0.23,
    // so it is false.
    EXPECT_EQ(fails, ratio > 1);
}

// Runs the whole member at once and checks that the critical record and the support reactions come
// from the right places.
TEST(KELVRA4100, TwoSpanBeamChecksEveryPointAndSupport)
{
    SteelBeam b(QStringLiteral("5000 5000"), ub310());
    b.sd.SD_Zexx = 633e3;
    b.load(QStringLiteral("U"), QStringLiteral("30")).combination(1).run();
    VariablesArray dv;
    // A spacing of 1000 keeps the beam fully restrained, so the expected moment ratio can use Ms
    // without any buckling reduction: 93.75 / 182.3 = 0.51.
    dv[lrtop] = dv[lrBot] = 1000;
    THeadLabelArray labels;
    CritRec crit;
    bool halted = false;
    Check4100Steel(b.points, nullptr, b.spans, b.md, b.rest, 0, crit, b.sd, QStringLiteral("100 100"), b.spanText,
                   b.loads, nullptr, labels, labels, dv, halted, b.ctx);
    ASSERT_FALSE(halted);
    // hogging 30 x 5^2 / 8 over the middle support against phi Ms (full restraint)
    const double phiMs = 0.9 * 320 * 633e3 / 1e6;
    expectRel(crit.SV[Moment].StressFactor_, 93.75 / phiMs, 1e-6);
    EXPECT_EQ(crit.SV[Moment].location_, 5000);
    // middle reaction 1.25 w L = 187.5 kN on 100 mm of an internal support
    bool err = false;
    TReactionRec* r = NewKelvraApld::GetReactionPtr(b.ctx, 2, false, false, err, 1);
    ASSERT_NE(r, nullptr);
    expectRel(r->Reaction[1], 187.5, 1e-6);
    EXPECT_EQ(r->BearLength, 100);
    const double Bbf = 5 * 10.2 + 100, Bb = Bbf + 283.6;
    const double Rb = std::min(1.25 * Bbf * 6.1 * 320 / 1000, column(2.5 * 283.6, 6.1, 1, 320, 0.5, 6.1 * Bb * 320 / 1000));
    // The web gives 284 kN by buckling, below 368 kN by yielding, so the ratio is 187.5 / 255.6 =
    // 0.73 and no stiffener is needed.
    expectRel(r->BearingRatio[1], 187.5 / (Rb * 0.9), 1e-6);
    EXPECT_FALSE(r->WebStiffner.WebStiffnerNeeded);
    // BearingStress holds a ratio, not a stress, and at this load it is the one at the middle
    // support.
    expectRel(crit.BearingStress, r->SavedBearingRatio[1]);
}

// Labels without a partner must leave the biaxial ratio untouched and the walk must end at the
// label limit; matching labels must fill in both axes.
TEST(KELVRA4100, BiaxialPairingStopsAtTheLastLabel)
{
    SteelBeam x(QStringLiteral("4000"), ub310());
    x.load(QStringLiteral("U"), QStringLiteral("5")).combination(1).run();
    SteelBeam y(QStringLiteral("4000"), ub310());
    y.load(QStringLiteral("U"), QStringLiteral("1")).combination(1).run();
    // No capacity check runs in this test, so the records the biaxial check reads are created and
    // filled by hand.
    for (PointRec& p : x.points)
        p.SteelData4100.emplace();
    for (PointRec& p : y.points)
        p.SteelData4100.emplace();
    PointRec& px = x.at(2000);
    PointRec& py = y.at(2000);
    px.IntAct[Moment].Values[161] = 0.5;
    py.IntAct[Moment].Values[161] = 0.2;
    px.SteelData4100->Ms = py.SteelData4100->Ms = 100;
    THeadLabelArray xl, yl;
    xl.fill(DL);
    // No label of x equals one of y, so the search for a pair runs one index past its last label
    // and the visit is never made.
    yl.fill(LC2);
    CritRec cx, cy;
    bool halted = false;
    Check4100SteelBiAxial(&x.points, &y.points, x.loads, y.loads, x.md, x.sd, xl, yl, cx, cy, halted);
    EXPECT_FALSE(halted);
    EXPECT_EQ(py.IntAct[BiAxial].Values[161], 0.0);

    // matching labels: the moment sum with the 1.4 power form as floor
    yl.fill(DL);
    Check4100SteelBiAxial(&x.points, &y.points, x.loads, y.loads, x.md, x.sd, xl, yl, cx, cy, halted);
    ASSERT_FALSE(halted);
    // The moments are 10 and 2 kNm at midspan, over 0.9 * 100.
    const double s = 10.0 / 90 + 2.0 / 90;
    // The linear sum is 0.133. The power form takes the stored x ratio of 0.5 and the y ratio 2 /
    // 90, giving 0.379 + 0.005 = 0.384, so it governs.
    expectRel(py.IntAct[BiAxial].Values[161], std::max(s, std::pow(0.5, 1.4) + std::pow(2.0 / 90, 1.4)), 1e-6);
    EXPECT_EQ(px.IntAct[BiAxial].Values[161], py.IntAct[BiAxial].Values[161]);
}

// Uses the same beam with equal compression and tension, because the two signs reduce the moment
// capacity by different rules.
TEST(KELVRA4100, ReducedCapacitiesUnderAxialForce)
{
    SteelBeam b(QStringLiteral("6000"), ub310());
    b.sd.SD_Zexx = 633e3;
    b.rest.XAxisRest_ = b.rest.YaxisRest_ = 6000;
    b.load(QStringLiteral("U"), QStringLiteral("10")).combination(1).run();
    VariablesArray dv;
    dv[lrtop] = dv[lrBot] = 6000;
    const double Ms = 320 * 633e3 / 1e6, Ns = 5210 * 320 / 1000.0;
    for (double N : {-150.0, 150.0}) {
        SCOPED_TRACE(N);
        PointRec& P = b.at(3000);
        bool halted = false;
        const auto a = actions(N, 0, 45);
        SetAllowableStresses(P, b.points, b.spans, b.rest, 1, 1, b.loads, b.md, b.sd, dv, a, halted);
        ASSERT_FALSE(halted);
        const TSteelProperties4100& sp = *P.SteelData4100;
        if (N < 0) {
            const double Ncx = column(6000, 129, 1, 320, 0, Ns), Ncy = column(6000, 38.3, 1, 320, 0, Ns);
            expectRel(sp.Ncx, Ncx);
            expectRel(sp.Ncy, Ncy);
            expectRel(P.AllowWS[1].F_c, std::min(Ncx, Ncy));
            expectRel(sp.Mrx, Ms * (1 - 150 / (0.9 * Ncx)));
            // In compression each capacity is reduced by the column strength of its own mode: Mrx
            // by bending about x, Mox by the weaker buckling about y.
            expectRel(sp.Mox, P.Mb * (1 - 150 / (0.9 * Ncy)));
        } else {
            expectRel(sp.Nt, Ns);
            expectRel(sp.Mrx, Ms * (1 - 150 / (0.9 * Ns)));
            // Tension works against lateral buckling, so Mb is raised, here by the factor 1.1, but
            // never beyond the section capacity Mrx, which tension reduces.
            expectRel(sp.Mox, std::min(sp.Mrx, (1 + 150 / (0.9 * Ns)) * P.Mb));
        }
        CheckSteelStresses(P, a, b.sd, 1, b.md, QStringLiteral("100 100"), b.spanText, halted);
        // The combined ratio is the worse of the section and member checks, each with its own
        // reduced moment.
        expectRel(P.IntAct[Combined].Values[161], std::max(45 / (0.9 * sp.Mrx), 45 / (0.9 * sp.Mox)));
    }
}

// Fills the axial record by hand to test the interaction equations apart from the capacities that
// feed them.
TEST(KELVRA4100, ColdFormedCombinedActions)
{
    // N*/phiNc above 0.15: eqn 3.5.1(1) with the amplification, and (2)
    PointRec P;
    TLSBaxialResultsRecord& r = *P.LSBAxialResultsRecord;
    r.N_PhiN[LA_Xaxis_] = 0.1;
    r.N_PhiN[LA_Yaxis_] = 0.3;
    r.N_PhiNs = 0.2;
    r.Cm = 1.0;
    r.Mb_lsb = 20;
    r.Alpha_N[LA_Xaxis_] = 0.8;
    P.IntAct[Moment].Values[161] = 0.5;
    TMemData md;
    md.PhiMoment = 0.9;
    LoadAxisArray res;
    Check4600_Eqn351(P, nullptr, 1, 0, 6, 0, md, res);
    expectRel(r.Cm_M, 6 / (0.9 * 20 * 0.8));
    // The larger of the two axial ratios, 0.3, enters. The amplified moment is 6 / 14.4 = 0.417,
    // so the first result is 0.717; the second uses the plain ratios, 0.5 + 0.2 = 0.7.
    expectRel(res[1], 0.3 + 6 / (0.9 * 20 * 0.8));
    expectRel(res[2], 0.5 + 0.2);
    // at most 0.15: eqn 3.5.1(3) for both
    r.N_PhiN[LA_Yaxis_] = 0.15;
    Check4600_Eqn351(P, nullptr, 1, 0, 6, 0, md, res);
    expectRel(res[1], 0.15 + 0.5);
    expectRel(res[2], res[1]);
}

TEST(KELVRA4100, PurlinDistortionalAndLateralBuckling)
{
    TSteelData s;
    s.SteelTypeMark = PR;
    s.SD_depth = 203; s.SD_width = 76; s.sp1 = 15.5; s.SD_Flange_thk = 2.4; s.SD_Web_thk = 2.4;
    s.SD_csa = 887; s.SD_Ixx = 5.46e6; s.SD_Zxx = 53.8e3; s.SD_Rxx = 78.5; s.SD_Iyy = 0.94e6; s.SD_ryy = 32.6;
    s.SD_Cx = 0; s.SD_cy = 25; s.SD_Iw = 8.3e9; s.SD_Jxy = 1.7e3; s.sd_ymod = 200000;
    const double L = 4000;
    const double ro1 = std::sqrt(78.5 * 78.5 + 32.6 * 32.6 + 25 * 25);
    const double foz = (80000 * 1.7e3 / (887 * ro1)) * (1 + pi * pi * 200000 * 8.3e9 / (80000 * 1.7e3 * L * L)) / 1000;
    const double foy = pi * pi * 200000 / std::pow(L / 32.6, 2);
    expectRel(GetMoZC(s, L), 887 * ro1 * std::sqrt(foy * foz) / 1e6);
    // the flange-lip element alone
    const double b = 76, Dl = 15.5, t = 2.4, A = (b + Dl) * t;
    const double a1 = 3.0, a2 = 5.0, a3 = 2.0;
    // Small inputs make the root easy to follow: a1 + a2 = 8 and 4 * a3 = 8, so 8 - sqrt(56) =
    // 0.517. Times 200000 / (2 * 219.6) this is about 235.
    expectRel(FuncFod(a1, a2, a3, 200000, A), std::abs(200000 / (2 * A) * (8 - std::sqrt(64 - 8))));
    // AS/NZS 4600 Appendix D distortional buckling of the flange and lip
    auto fod = [&](double lcomp, bool equal) {
        const double E = 200000, bw = 203;
        const double xb = (b * b + 2 * b * Dl) / (2 * (b + Dl)), yb = Dl * Dl / (2 * (b + Dl));
        const double Jp = (b + Dl) * t * t * t / 3;
        const double Ix = b * t * t * t / 12 + t * Dl * Dl * Dl / 12 + b * t * yb * yb + Dl * t * std::pow(Dl / 2 - yb, 2);
        const double Iy = t * b * b * b / 12 + Dl * t * t * t / 12 + Dl * t * std::pow(b - xb, 2) + b * t * std::pow(xb - b / 2, 2);
        const double Ixy = Dl * t * (Dl / 2 - yb) * (b - xb) - b * t * yb * (b / 2 - xb);
        double l = 4.8 * std::pow(Ix * b * b * bw / (2 * t * t * t), 0.25);
        // The half wavelength works out at about 496 mm for this section. A shorter compression
        // length replaces it only when both flanges have the same length, so 300 with 300 is
        // capped and 300 with 900 is not.
        if (equal && lcomp < l)
            l = lcomp;
        const double eta = std::pow(pi / l, 2), beta = xb * xb + (Ix + Iy) / A;
        double c1 = (eta / beta) * (Ix * b * b + 0.039 * Jp * l * l);
        const double c2 = eta * (Iy + 2 * yb * b * Ixy / beta);
        const double c3 = eta * (c1 * Iy - (eta / beta) * Ixy * Ixy * b * b);
        auto f = [&](double x1) { return std::abs(E / (2 * A) * ((x1 + c2) - std::sqrt(std::pow(x1 + c2, 2) - 4 * c3))); };
        const double k0 = 2 * E * t * t * t / (5.46 * (bw + 0.06 * l));
        // The web's restraint k0 is reduced by the stress at which the flange would buckle without
        // it, so f is evaluated once with c1 alone and again at the end with the restraint added.
        double k = k0 * (1 - (1.11 * f(c1) / (E * t * t)) * (std::pow(bw, 4) * l * l
                                                             / (12.56 * std::pow(l, 4) + 2.192 * std::pow(bw, 4) + 13.39 * l * l * bw * bw)));
        // A negative stiffness means the web buckles first; the value then falls back to k0.
        if (k < 0)
            k = k0;
        return f(c1 + k / (beta * eta * E));
    };
    for (auto [lcomp, ltens] : {std::pair{100000, 100000}, std::pair{300, 300}, std::pair{300, 900}}) {
        SCOPED_TRACE(lcomp);
        PointRec P;
        P.Lcomp = lcomp;
        P.Ltens = ltens;
        expectRel(GetPRFod(P, s), fod(lcomp, lcomp == ltens));
    }
}

// The moment over the middle support is negative. The moment factor must use its magnitude,
// because a signed one would make Om1 and Mb negative.
TEST(KELVRA4100, HoggingSegmentHasAPositiveMomentFactor)
{
    SteelBeam b(QStringLiteral("5000 5000"), ub310());
    b.sd.SD_Zexx = 633e3;
    b.load(QStringLiteral("U"), QStringLiteral("10")).combination(1).run();
    VariablesArray dv;
    dv[lrtop] = dv[lrBot] = 5000;
    PointRec& P = b.at(-5000);
    bool halted = false;
    // The moment at the support is -10 * 5^2 / 8 = -31.25 kNm.
    const double M = -10 * 25.0 / 8;
    SetAllowableStresses(P, b.points, b.spans, b.rest, 1, 1, b.loads, b.md, b.sd, dv, actions(0, 0, M), halted);
    ASSERT_FALSE(halted);
    const TSteelProperties4100& sp = *P.SteelData4100;
    EXPECT_FALSE(sp.FLR);
    const double den = std::sqrt(sp.M2 * sp.M2 + sp.M3 * sp.M3 + sp.M4 * sp.M4);
    expectRel(sp.Om1, std::min(1.7 * std::abs(P.Mm) / den, 2.5));
    EXPECT_GT(sp.Om1, 0.0);
    EXPECT_GT(P.Mb, 0.0);
    EXPECT_LE(P.Mb, sp.Ms);
}

// The member check shares what points and combinations have in common
// (restraint segments, their moments, buckling moments of one effective
// length); every point must still get what it gets when checked on its own.
TEST(KELVRA4100, MemberRunMatchesEveryPointCheckedOnItsOwn)
{
    struct Row {
        const char* name;
        int top, bottom;
        const char* discreteTop;
        const char* discreteBottom;
        bool contraflexure, centreSupport, centred;
    };
    const Row rows[] = {
        {"spacing", 1500, 3000, nullptr, nullptr, false, false, false},
        {"discrete", 0, 0, "0 1500 3000 5000 6500 8000 10000", "0 5000 10000", false, false, false},
        {"contraflexure", 1500, 3000, nullptr, nullptr, true, false, false},
        {"centre support, centred", 2000, 4000, nullptr, nullptr, false, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SteelBeam b(QStringLiteral("5000 5000"), ub310());
        b.load(QStringLiteral("U"), QStringLiteral("10")).load(QStringLiteral("P"), QStringLiteral("40"),
                                                              QStringLiteral("2500"));
        // The negative factor of combination 3 reverses the loads, so the flange in compression
        // changes along the beam and values shared from earlier combinations would be wrong if
        // reused carelessly.
        b.combination(1).combination(2, 1.5).combination(3, -0.8);
        for (const char* d : {"LS1", "LS2"})
            b.loads.PutCF(3, 2, QString::fromLatin1(d), 0.0); // the last one without the point load
        b.run(40);
        b.rest.DiscreteLocations = row.discreteTop != nullptr;
        if (row.discreteTop) {
            b.rest.DiscreteLocationsTop = QString::fromLatin1(row.discreteTop);
            b.rest.DiscreteLocationsBottom = QString::fromLatin1(row.discreteBottom);
        }
        b.rest.PlaceBattensAtCFPoint = row.contraflexure;
        b.rest.CentreSupportRestraint_ = row.centreSupport;
        b.rest.TopRestCent_ = b.rest.BotRestCent_ = row.centred;
        b.md.Complex_ = row.centred;
        VariablesArray dv;
        // A zero in the row stands for the full length of 10000, meaning no spacing of its own.
        dv[lrtop] = row.top ? row.top : 10000;
        dv[lrBot] = row.bottom ? row.bottom : 10000;
        THeadLabelArray labels;
        // The copy must be taken after the analysis and before the member check, so that both
        // lists start with the same actions and neither holds results.
        PointList alone = b.points;
        CritRec crit;
        bool halted = false;
        Check4100Steel(b.points, nullptr, b.spans, b.md, b.rest, 0, crit, b.sd, QStringLiteral("100 100"),
                       b.spanText, b.loads, nullptr, labels, labels, dv, halted, b.ctx);
        ASSERT_FALSE(halted);
        ASSERT_EQ(alone.size(), b.points.size());
        CritRec aloneCrit;
        for (int c = 1; c <= 3; ++c) {
            for (PointRec& P : alone) {
                CheckAtPoint(P, nullptr, alone, b.spans, b.rest, c, 0, 2, b.loads, nullptr, b.md, b.sd,
                             QStringLiteral("100 100"), b.spanText, aloneCrit, dv, 0, 0, halted);
                ASSERT_FALSE(halted);
            }
            int notFullyRestrained = 0;
            for (std::size_t i = 0; i < alone.size(); ++i) {
                const PointRec& run = b.points[i];
                const PointRec& own = alone[i];
                SCOPED_TRACE(testing::Message() << "combination " << c << " at " << own.dist);
                // bitwise: the shared values are the very same numbers
                EXPECT_EQ(run.AllowWS[c].F_t, own.AllowWS[c].F_t);
                EXPECT_EQ(run.IntAct[Moment].Values[160 + c], own.IntAct[Moment].Values[160 + c]);
                EXPECT_EQ(run.IntAct[Shear].Values[160 + c], own.IntAct[Shear].Values[160 + c]);
                // Mb, Mm and the SteelData4100 fields belong to the point, not to a combination,
                // so each combination overwrites them. They can be compared only after the last
                // one.
                if (c == 3 && own.SteelData4100) {
                    const TSteelProperties4100& r = *run.SteelData4100;
                    const TSteelProperties4100& o = *own.SteelData4100;
                    notFullyRestrained += o.FLR ? 0 : 1;
                    EXPECT_EQ(run.Mb, own.Mb);
                    EXPECT_EQ(run.Mm, own.Mm);
                    for (auto f : {&TSteelProperties4100::Ml, &TSteelProperties4100::Mr, &TSteelProperties4100::M2,
                                   &TSteelProperties4100::M3, &TSteelProperties4100::M4, &TSteelProperties4100::Om1,
                                   &TSteelProperties4100::Om, &TSteelProperties4100::Kt, &TSteelProperties4100::Le,
                                   &TSteelProperties4100::Moa, &TSteelProperties4100::Os, &TSteelProperties4100::Ze,
                                   &TSteelProperties4100::lams, &TSteelProperties4100::Mb_oh1})
                        EXPECT_EQ(r.*f, o.*f);
                    EXPECT_EQ(r.LBatLoc, o.LBatLoc);
                    EXPECT_EQ(r.RBatLoc, o.RBatLoc);
                    EXPECT_EQ(r.RestraintStr.toQString(), o.RestraintStr.toQString());
                }
            }
            if (c == 3) {
                // With full restraint the buckling fields would agree trivially, so enough points
                // must have gone through them.
                EXPECT_GT(notFullyRestrained, 10); // the buckling rules ran
            }
        }
    }
}

// The moments of a restraint segment from the points' moments: the five
// stations interpolated straight between points, the largest magnitude of
// the ends and of the points strictly inside (the first of equal ones).
TEST(KELVRA4100, SegmentMomentsInterpolateAndTakeTheLargest)
{
    const std::vector<double> x = {0, 1000, 2000, 3000, 4000};
    // The moments change sign between points, so the straight lines also cross zero. In the last
    // row 2200 lies a fifth of the way from -40 to 40, which gives -24.
    const std::vector<double> m = {0, 30, -40, 40, 10};
    struct Row {
        int a, b;
        double start, quarter, middle, three, end, largest;
    };
    const Row rows[] = {
        // 0..4000: stations on points; inside -40 comes before +40
        {0, 4000, 0, 30, -40, 40, 10, -40},
        // 500..2500: quarter 1000 and three-quarter 2000 on points
        {500, 2500, 15, 30, -5, -40, 0, -40},
        // 1000..3000: only 2000 inside; the end 40 is as large and ends win ties
        {1000, 3000, 30, -5, -40, 0, 40, 40},
        // 3000..5000: past the last point the last moment
        {3000, 5000, 40, 25, 10, 10, 10, 40},
        // a segment between two points has nothing inside
        {2200, 2600, -24, -16, -8, 0, 8, -24},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.a << ".." << r.b);
        const TSegmentMoments s = SegmentMoments(TSegment{r.a, r.b}, x, m);
        expectRel(s.AtStart, r.start);
        expectRel(s.AtQuarter, r.quarter);
        expectRel(s.AtMiddle, r.middle);
        expectRel(s.AtThreeQuarters, r.three);
        expectRel(s.AtEnd, r.end);
        // The largest moment keeps its sign; only the choice is made by magnitude.
        expectRel(s.Largest, r.largest);
    }
    // Without points there is nothing to interpolate, and the result must be zero, not a read past
    // the end.
    EXPECT_EQ(SegmentMoments(TSegment{0, 1000}, {}, {}).Largest, 0.0);
}

namespace {

// 101.6 x 5.0 CHS in C350, as the hot-rolled catalogue gives it.
TSteelData chs102()
{
    TSteelData s;
    s.SteelTypeMark = CHS;
    s.SD_name = QStringLiteral("101.6x5.0CHS");
    s.SD_depth = 101.6; s.SD_width = 101.6; s.SD_Flange_thk = 5.0; s.SD_Web_thk = 5.0;
    s.SD_d = 101.6; s.sd_d1 = 101.6;
    // The section is the same about both axes, so a slip between the x and y properties would not
    // show here; the UB cases cover that.
    s.SD_csa = 1520; s.SD_Ixx = 1.77e6; s.SD_Zxx = 34.9e3; s.SD_Sxx = 46.7e3; s.SD_Rxx = 34.2;
    s.SD_Iyy = 1.77e6; s.SD_Zyy = 34.9e3; s.SD_ryy = 34.2; s.SD_Jxy = 3.54e6; s.SD_Iw = 0;
    s.sd_ymod = 200000; s.SD_fyld = 350; s.SD_fyldweb = 350; s.GradeValues = 350;
    // SD_Zexx is the plastic modulus, which is the lesser value here: 46.7e3 against 1.5 * 34.9e3
    // = 52.4e3.
    s.NumberOf = 1; s.SD_Rmin = 34.2; s.SD_Zexx = 46.7e3;
    return s;
}

} // namespace

// Axial load with bending about one and both axes: the uniaxial combined
// ratio and the biaxial interaction against AS 4100 8.3 and 8.4 worked
// here from the section's own numbers, with no halt in tension, in
// compression and without axial load.
TEST(KELVRA4100, CombinedAndBiaxialActionsFollowTheStandardsInteractions)
{
    struct Case {
        const char* name;
        TSteelData section;
        double N;      // kN, negative compression
        double Msy;    // kNm, the section's capacity about y (phi 1)
    };
    TSteelData ub = ub310();
    ub.SD_Zexx = 633e3;
    const Case cases[] = {
        {"UB tension", ub, 150, 320 * 92.7e3 * 1.5 / 1e6},
        {"UB compression", ub, -150, 320 * 92.7e3 * 1.5 / 1e6},
        {"UB no axial load", ub, 0, 320 * 92.7e3 * 1.5 / 1e6},
        {"CHS tension", chs102(), 60, 350 * 46.7e3 / 1e6},
        {"CHS compression", chs102(), -60, 350 * 46.7e3 / 1e6},
    };
    const double phi = 0.9;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool hollow = c.section.SteelTypeMark == CHS;
        // The loads are light enough to keep the section sum below 1, which is asserted further
        // down.
        const double wx = hollow ? 0.5 : 5.0, wy = hollow ? 0.3 : 1.0;   // kN/m
        SteelBeam x(QStringLiteral("6000"), c.section);
        x.rest.XAxisRest_ = x.rest.YaxisRest_ = 6000;
        x.load(QStringLiteral("U"), QString::number(wx)).combination(1).run();
        SteelBeam y(QStringLiteral("6000"), c.section);
        y.load(QStringLiteral("U"), QString::number(wy)).combination(1).run();
        VariablesArray dv;
        dv[lrtop] = dv[lrBot] = 6000;
        PointRec& px = x.at(3000);
        PointRec& py = y.at(3000);
        // the axial load as the load engine leaves it at the point: the
        // action of base case 1
        px.IntAct[Axial].Values[1] = c.N;
        bool error = false;
        // The biaxial check is given no actions and reads the axial load from the point through
        // its combination. This confirms that it will find the same N that is passed to
        // SetAllowableStresses.
        ASSERT_NEAR(CombinationTotals::GetTotalAtPt(Axial, 1, false, error, x.md, 0, true, px, x.loads, 1, 1), c.N,
                    1e-9);
        const double Mx = wx * 36 / 8, My = wy * 36 / 8;   // wL^2/8 at midspan
        bool halted = false;
        ScriptedPrompts prompts;
        const auto a = actions(c.N, 0, Mx);
        SetAllowableStresses(px, x.points, x.spans, x.rest, 1, 1, x.loads, x.md, x.sd, dv, a, halted);
        ASSERT_FALSE(halted) << prompts.texts().join("|").toStdString();
        CheckSteelStresses(px, a, x.sd, 1, x.md, QStringLiteral("100 100"), x.spanText, halted);
        ASSERT_FALSE(halted) << prompts.texts().join("|").toStdString();
        const TSteelProperties4100& sp = *px.SteelData4100;

        // the section's own capacities (AS 4100 5.2, 6.2, 7.2, 6.3.3)
        const double fy = c.section.SD_fyld, A = c.section.SD_csa;
        const double Ms = fy * c.section.SD_Zexx / 1e6, Ns = A * fy / 1000;
        // Mb is read back from the point and not worked out again, so this test covers only the
        // interaction built on it.
        const double Mb = px.Mb;
        ASSERT_GT(Mb, 0);
        expectRel(sp.Ms, Ms, 1e-6);
        double uniaxial = 0, Mxr = 0, Myr = 0, axial = 0;
        if (c.N > 0) {
            // 8.3.2 and 8.4.4.2 in tension
            const double q = c.N / (phi * Ns);
            const double Mrx = Ms * (1 - q);
            const double Mox = std::min(Mrx, (1 + q) * Mb);
            uniaxial = std::max(Mx / (phi * Mrx), Mx / (phi * Mox));
            Mxr = std::min(Mrx, Mox);           // Mtx, 8.4.5.2
            Myr = c.Msy * (1 - q);              // Mry
            axial = q;
        } else if (c.N < 0) {
            // AS 4100 Table 6.3.3: alpha b -0.5 for hollow sections, 0 for
            // a hot-rolled UB
            const double ab = hollow ? -0.5 : 0.0;
            const double Ncx = column(6000, c.section.SD_Rxx, 1, fy, ab, Ns);
            const double Ncy = column(6000, c.section.SD_ryy, 1, fy, ab, Ns);
            // N is negative here, so adding the quotient reduces the capacity.
            const double Mix = Ms * (1 + c.N / (phi * Ncx));
            const double Mox = Mb * (1 + c.N / (phi * Ncy));
            uniaxial = std::max(Mx / (phi * Mix), Mx / (phi * Mox));
            Mxr = std::min(Mix, Mox);           // Mcx, 8.4.5.1
            Myr = c.Msy * (1 + c.N / (phi * Ncy));   // Miy
            // The section check measures axial force against Ns even in compression; column
            // buckling enters only through the reduced moments.
            axial = -c.N / (phi * Ns);
        }
        if (c.N != 0)
            expectRel(px.IntAct[Combined].Values[161], uniaxial, 1e-6);

        // the y axis: its section capacity and a moment ratio of its own
        py.SteelData4100.emplace();
        py.SteelData4100->Ms = c.Msy;
        py.IntAct[Moment].Values[161] = My / (phi * c.Msy);
        THeadLabelArray xl, yl;
        xl.fill(DL);
        yl.fill(DL);
        CritRec cx, cy;
        Check4100SteelBiAxial(&x.points, &y.points, x.loads, y.loads, x.md, x.sd, xl, yl, cx, cy, halted);
        ASSERT_FALSE(halted) << prompts.texts().join("|").toStdString();
        EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
        // 8.3.4 section, then 8.4.5 member
        const double section = axial + Mx / (phi * Ms) + My / (phi * c.Msy);
        // For the UB without axial load the section sum is 0.123 + 0.112 = 0.24 and the member
        // form 0.307 + 0.047 = 0.35, so buckling of the member governs.
        const double member = c.N == 0 ? std::pow(Mx / (phi * Mb), 1.4) + std::pow(My / (phi * c.Msy), 1.4)
                                       : std::pow(Mx / (phi * Mxr), 1.4) + std::pow(My / (phi * Myr), 1.4);
        ASSERT_LT(section, 1.0);
        expectRel(py.IntAct[BiAxial].Values[161], std::max(section, member), 1e-6);
        EXPECT_EQ(px.IntAct[BiAxial].Values[161], py.IntAct[BiAxial].Values[161]);
    }
}

// When axial force alone exhausts the section, the reduced moment capacity is zero or nearly so.
// The ratio must still come out finite and above 1, without the divide by zero halt.
TEST(KELVRA4100, AnAxialLoadThatLeavesNoMomentCapacityFailsWithoutAHalt)
{
    // tension of 1.2 phi Nt with bending: the section is used up
    TSteelData ub = ub310();
    ub.SD_Zexx = 633e3;
    SteelBeam b(QStringLiteral("6000"), ub);
    b.rest.XAxisRest_ = b.rest.YaxisRest_ = 6000;
    b.load(QStringLiteral("U"), QStringLiteral("10")).combination(1).run();
    VariablesArray dv;
    dv[lrtop] = dv[lrBot] = 6000;
    const double Ms = 320 * 633e3 / 1e6, Ns = 5210 * 320 / 1000.0;
    // The tension is 1.2 times the design capacity. The compression stays just below phi Ns but is
    // far beyond the column strength over 6000 mm.
    for (double N : {1.2 * 0.9 * Ns, -0.999 * 0.9 * Ns}) {
        SCOPED_TRACE(N);
        PointRec& P = b.at(3000);
        bool halted = false;
        ScriptedPrompts prompts;
        const auto a = actions(N, 0, 45);
        SetAllowableStresses(P, b.points, b.spans, b.rest, 1, 1, b.loads, b.md, b.sd, dv, a, halted);
        ASSERT_FALSE(halted);
        CheckSteelStresses(P, a, b.sd, 1, b.md, QStringLiteral("100 100"), b.spanText, halted);
        EXPECT_FALSE(halted) << prompts.texts().join("|").toStdString();
        const TSteelProperties4100& sp = *P.SteelData4100;
        if (N > 0) {
            // N*/phiNt + M*/phiMs
            EXPECT_EQ(sp.Mrx, 0.0);
            expectRel(P.IntAct[Combined].Values[161], N / (0.9 * Ns) + 45 / (0.9 * Ms), 1e-6);
        }
        EXPECT_GT(P.IntAct[Combined].Values[161], 1.0);
    }
}
