/*
 * Checks how timber beams are held against lateral buckling: restraint settings become
 * unrestrained lengths, lengths and moments become a slenderness S1, and S1 with rho gives the
 * factor k12. Small tables drive single functions, while the later tests set up a whole TimberBeam
 * with loads, combinations and run, then work on its points. At a point SetLateralRestraints goes
 * before SetAllowableTimberStresses, and points are visited in order because ctx.LastMoment
 * carries the moment region from one call to the next. Several expectations reuse InterPolateG25,
 * so they rest on the test that pins its values.
 */
#include "engine/timber/tests/TimberBeamFixture.h"

#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

using namespace ZAVU1720;

namespace {

// The tolerance scales with the expected value, so 5.5 may be off by 5.5e-9. The floor of 1e-12
// keeps an expected 0.0 from demanding an exact match.
void expectRel(double actual, double expected, double rel = 1e-9)
{
    EXPECT_NEAR(actual, expected, std::max(std::abs(expected) * rel, 1e-12));
}

} // namespace

// The same field holds either a number of restraints or a spacing in the span's unit. On the 4000
// span a count of 3 makes four lengths of 1000, a value of 600 is taken as the spacing itself, and
// 20000 is longer than the span and gives the full 4000. A count of 0 gives a length of 0.
TEST(TimberStability, RestraintSpacingsFromCountsSpacingsAndG13)
{
    struct Case {
        const char* name; int top; int bottom; double g13; int xRest; int yRest; bool yCentred;
        int LBtop; int LBbot; int LX; int LY;
    };
    // G13 scales the bending length: 4000 / 4 * 0.8 = 800. Axis spacings of 99999 fall back to the
    // span. With YCentered_ a spacing of 2500 becomes 2000, half the span, whereas the uncentred
    // 1500 is used as it is.
    const Case cases[] = {
        {"three restraints", 3, 0, 1.0, 99999, 99999, false, 1000, 0, 4000, 4000},
        {"three restraints, G13 0.8", 3, 0, 0.8, 99999, 99999, false, 800, 0, 4000, 4000},
        {"spacing 600", 600, 20000, 1.0, 99999, 99999, false, 600, 4000, 4000, 4000},
        {"axis restraints", 1, 1, 1.0, 1200, 1500, false, 2000, 2000, 1200, 1500},
        {"Y centred", 0, 0, 1.0, 99999, 2500, true, 0, 0, 4000, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimberBeam beam(QStringLiteral("4000"));
        beam.res.TopRest_ = c.top;
        beam.res.BotRest_ = c.bottom;
        beam.res.G13_[1] = c.g13;
        beam.res.XAxisRest_ = c.xRest;
        beam.res.YaxisRest_ = c.yRest;
        beam.res.YCentered_ = c.yCentred;
        PointRec p;
        p.dist = 1000;
        p.SN = 1;
        bool halt = false;
        SetLateralRestraints(beam.axis(), &p, halt);
        EXPECT_FALSE(halt);
        EXPECT_EQ(p.LBtop, c.LBtop);
        EXPECT_EQ(p.LBbot_, c.LBbot);
        EXPECT_EQ(p.LX, c.LX);
        EXPECT_EQ(p.LY, c.LY);
    }
}

// A G13 factor of zero is reported once, sets halt and is replaced by 1.0 in the restraint data
// itself, so later calls no longer see the zero. The index picks the factor: 1 for bending, 2 for
// the X axis, 3 for the Y axis.
TEST(TimberStability, MissingG13WarnsHaltsAndTakesOne)
{
    struct Case { int which; const char* text; };
    const Case cases[] = {
        {1, "G13 for Bending has NOT be defined\nSee restraints - geometry data"},
        {2, "G13 for X-axis has NOT be defined\nSee restraints - geometry data"},
        {3, "G13 for Yaxis has NOT be defined\nSee restraints - geometry data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.which);
        // The warning is answered from this script, so the prompts object has to exist before
        // SetLateralRestraints runs.
        ScriptedPrompts prompts({mrIgnore});
        TimberBeam beam(QStringLiteral("4000"));
        beam.res.G13_[c.which] = 0.0;
        beam.res.XAxisRest_ = beam.res.YaxisRest_ = 99999;
        PointRec p;
        p.dist = 0;   // the member start: the axis factors are checked there
        p.SN = 1;
        bool halt = false;
        SetLateralRestraints(beam.axis(), &p, halt);
        EXPECT_TRUE(halt);
        EXPECT_EQ(beam.res.G13_[c.which], 1.0);
        // A fatal assertion, because first() on an empty list is not allowed. The count of one
        // also shows that the two other factors raise no warning.
        ASSERT_EQ(prompts.texts().size(), 1);
        EXPECT_EQ(prompts.texts().first(), QString::fromLatin1(c.text));
    }
}

// Bending gives 1.25 * sqrt(d * L / b^2), about 17.1 for 190 x 45 over 2000. The axis letters give
// length over depth or over width, and a round section divides by its diameter: 3000 / 150 = 20. A
// section wider than deep and an unknown letter give 0, and a zero length gives 1.
TEST(TimberStability, SlendernessByAxis)
{
    struct Case { const char* name; char axis; double d; double b; int lams; bool round; int diameter; double L; double S; };
    const Case cases[] = {
        {"bending", 'B', 190, 45, 1, false, 0, 2000, 1.25 * std::sqrt(190.0 * 2000 / (45.0 * 45))},
        {"width over depth", 'B', 45, 190, 1, false, 0, 2000, 0.0},
        {"about X", 'X', 190, 45, 1, false, 0, 2400, 2400 / 190.0},
        {"about Y, two pieces", 'Y', 190, 90, 2, false, 0, 1800, 1800 / 90.0 * 0.9},
        {"round about Y", 'Y', 0, 0, 1, true, 150, 3000, 20.0},
        {"no length", 'X', 190, 45, 1, false, 0, 0, 1.0},
        {"other letter", 'Z', 190, 45, 1, false, 0, 2000, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMemData m;
        m.Depth_ = c.d;
        m.EffectiveWidth_ = c.b;
        // The factor for several pieces enters only the Y case here: 1800 / 90 * 0.9 = 18.
        m.LamFactor_ = c.lams > 1 ? 0.9 : 1.0;
        m.NumVertLams_ = c.lams;
        m.RoundTimber = c.round;
        m.AvgDiameter_ = c.diameter;
        bool halt = false;
        expectRel(SLENDERNESS(c.axis, m, halt, c.L), c.S);
        EXPECT_FALSE(halt);
    }
    // The effective width is left unset, which would otherwise be a division by zero in the
    // bending formula. The function returns 0, sets halt and reports it instead. Reading the text
    // with value(0) yields an empty string when nothing was prompted, so the comparison fails
    // without an out-of-range access.
    ScriptedPrompts prompts;
    TMemData m;
    m.Depth_ = 190;
    bool halt = false;
    EXPECT_EQ(SLENDERNESS('B', m, halt, 1000), 0.0);
    EXPECT_TRUE(halt);
    EXPECT_EQ(prompts.texts().value(0), QStringLiteral("Effectivewidth=0 when calculating Slenderness in 1720.\nCalculation Process Halted"));
}

// G25 is read from a table of end-moment ratios between -1 and 1, with linear interpolation
// between entries and a separate column for torsion. For 0.75 with torsion it lies halfway between
// 6.3 and 8.2, so 7.25; for -0.75 without torsion halfway between 7.3 and 8.0, so 7.65. With
// torsion the value stays at 14.0 for both -0.5 and -0.75.
TEST(TimberStability, G25ByMomentRatio)
{
    struct Case { double beta; bool torsion; double g25; };
    const Case cases[] = {
        {1.0, false, 3.1}, {0.5, true, 8.2}, {0.0, false, 5.5}, {-1.0, false, 8.0}, {-0.5, true, 14.0},
        {0.25, false, 4.8}, {0.75, true, 6.3 + (8.2 - 6.3) * 0.25 / 0.5}, {-0.75, true, 14.0},
        {-0.75, false, 7.3 + (8.0 - 7.3) * 0.25 / 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beta);
        expectRel(InterPolateG25(c.beta, c.torsion), c.g25);
    }
}

// The simple S1 depends on which face carries the load, on the restraint lengths of both edges and
// on whether Lcomp is a multiple of Ltens, while rho follows from the grade. With d = 190 and b =
// 90, Lcomp = 1800 gives about 4.43, and 1700, which 600 does not divide, gives the 4.75 of 2.25 *
// d / b.
TEST(TimberStability, SimpleS1ByRestraintAndGrade)
{
    // b = 90: a continuous tension-edge restraint of 600 counts as continuous
    struct Case {
        const char* name; const char* grade; bool tensionFace; int Ltens; int Lcomp; double S1; double rho;
    };
    const double d = 190, b = 90;
    // The expected value must keep 22.0 / 7.0: using M_PI instead shifts the result by far more
    // than the relative tolerance of 1e-9.
    const Case cases[] = {
        {"continuous, 1800 a multiple of 600", "F17", true, 600, 1800,
         1.5 * (d / b) / std::sqrt(std::pow(22.0 / 7.0 * d / 1800, 2) + 0.4), 1.08},
        {"continuous, 1700 not a multiple", "F17", true, 600, 1700, 2.25 * d / b, 1.08},
        {"continuous, load on the compression face", "F17", false, 600, 0, 0.0, 1.08},
        {"MGP10 takes the F34 column", "MGP10", true, 600, 1700, 2.25 * d / b, 1.23},
        {"F5", "F5", true, 600, 1700, 2.25 * d / b, 0.88},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimberBeam beam(QStringLiteral("4000"), d, b);
        beam.mem.Grade_ = QString::fromLatin1(c.grade);
        beam.load(QStringLiteral("U"), QStringLiteral("2"), QString());
        beam.combination(1, {QStringLiteral("1")}, QStringLiteral("0.8"));
        beam.run();
        const std::size_t i = beam.indexAt(2000);
        PointRec& p = beam.points[i];
        // Face and lengths are written straight into the point and SET_k12s is called directly, so
        // the figures of the case are used without deriving them from restraint settings.
        p.LoadAppliedTensionFace = c.tensionFace;
        p.Ltens = c.Ltens;
        p.Lcomp = c.Lcomp;
        bool halt = false;
        SET_k12s(beam.axis(), 1, halt, false, i, 4.0);
        ASSERT_FALSE(halt);
        expectRel(p.rho, c.rho);
        expectRel(p.s1_Simple, c.S1);
    }
}

// Walks the points as a member check does and keeps k12, the moment and the region starts of each.
// The first loop checks every point against the formulas; the second then checks that a region
// keeps the k12 of its first point.
TEST(TimberStability, MomentRegionsOfATwoSpanMemberEachGetTheirOwnS1AndK12)
{
    // top restrained at mid-span, bottom free: sagging spans buckle on the
    // top edge between restraints, the hogging region over the support on
    // the free bottom edge; a slender section so that k12 tells them apart
    const double d = 300, b = 35;
    TimberBeam beam(QStringLiteral("3000 3000"), d, b);
    beam.load(QStringLiteral("U"), QStringLiteral("2"), QString());
    beam.combination(1, {QStringLiteral("1")}, QStringLiteral("0.8"));
    beam.run(12);
    ASSERT_FALSE(beam.error);
    beam.mem.Complex_ = true;
    beam.res.TopRest_ = 1;
    beam.res.BotRest_ = 20000;
    beam.res.XAxisRest_ = beam.res.YaxisRest_ = 99999;
    ZAVU1720::TimberAxis a = beam.axis();
    std::vector<double> k12(beam.points.size());
    std::vector<double> moment(beam.points.size());
    std::vector<bool> starts(beam.points.size());
    bool halt = false;
    for (std::size_t i = 0; i < beam.points.size(); ++i) {
        PointRec& p = beam.points[i];
        bool unused = false;
        moment[i] = CombinationTotals::GetTotalAtPt(Moment, 1, false, unused, beam.mem, 12, false, p, beam.loads, 1, 1);
        // Read before the stress call, which replaces LastMoment with this point's moment;
        // afterwards the sign change could no longer be seen.
        const double before = beam.ctx.LastMoment;
        SetLateralRestraints(a, &p, halt);
        SetAllowableTimberStresses(a, 1, halt, true, moment[i], i);
        ASSERT_FALSE(halt);
        SCOPED_TRACE(p.dist);
        k12[i] = beam.mem.K_[12];
        // A negative dist marks the second point at a support, whose position is the absolute
        // value. Its entry in starts stays false, so the second loop never takes it for the
        // beginning of a region.
        if (p.dist < 0) {
            EXPECT_EQ(beam.ctx.LastMoment, 0.0);   // every span starts a new region
            continue;
        }
        // A region starts after a reset to 0 or where the sign flips, for example from 1.2 to
        // -0.3. A moment of exactly 0 after a non-zero one does not start a region.
        starts[i] = before == 0.0 || (before > 0 && moment[i] < 0) || (before < 0 && moment[i] > 0);
        // The lower of the two slenderness values is adopted, and k12 follows from that one
        // together with rho.
        EXPECT_EQ(p.AdoptedS1, std::min(p.s1_Simple, p.s1_Complex));
        expectRel(beam.mem.K_[12], SetK12(p.rho, p.AdoptedS1));
        if (!starts[i]) {
            EXPECT_EQ(beam.ctx.LastMoment, moment[i]);
        } else if (moment[i] >= 0) {
            // The formulas hold only at region starts, since later points carry values over from
            // there. For Lcomp = 1500 this one gives 1.25 * 300 / 35 * sqrt(5), about 23.96.
            expectRel(p.s1_Simple, 1.25 * (d / b) * std::sqrt(p.Lcomp / d));
        } else {
            expectRel(p.s1_Simple, std::pow(d / b, 1.35) * std::pow(p.Ltens / d, 0.25));
        }
    }
    // sagging in span 1, hogging over the support, sagging in span 2
    int regions = 0;
    double sagging = 0.0, hogging = 0.0;
    for (std::size_t i = 0; i < beam.points.size(); ++i) {
        // A start without moment is neither sagging nor hogging, so it is not counted and its k12
        // is not compared.
        if (!starts[i] || moment[i] == 0.0)
            continue;
        ++regions;
        (moment[i] > 0 ? sagging : hogging) = k12[i];
        // every point of the region shares the start's k12
        for (std::size_t j = i + 1; j < beam.points.size() && !starts[j] && beam.points[j].dist >= 0; ++j)
            EXPECT_EQ(k12[j], k12[i]) << "point " << beam.points[j].dist;
    }
    // A lower bound, because the reset at the support can split the hogging region into one part
    // per span and so raise the count.
    EXPECT_GE(regions, 3);
    EXPECT_GT(sagging, 0.0);
    EXPECT_LT(sagging, 1.0);
    EXPECT_GT(hogging, 0.0);
    EXPECT_NE(sagging, hogging);
}

// Recomputes the complex S1 at position 750 from the parts recorded in ComplexRec: LD and LM are
// the length and far moment on the lower side, HD and HM those on the higher side. Each side gets
// its own G25 and critical moment, and the larger G25 then enters the S1.
TEST(TimberStability, ComplexS1FromTheCriticalMomentOfTheRestrainedSegment)
{
    TimberBeam beam(QStringLiteral("3000 3000"));
    beam.load(QStringLiteral("U"), QStringLiteral("2"), QString());
    beam.combination(1, {QStringLiteral("1")}, QStringLiteral("0.8"));
    beam.run(12);
    beam.mem.Complex_ = true;
    beam.res.TopRest_ = 1;
    beam.res.BotRest_ = 1;
    beam.res.XAxisRest_ = beam.res.YaxisRest_ = 99999;
    const std::size_t i = beam.indexAt(750);
    PointRec& p = beam.points[i];
    bool halt = false;
    SetLateralRestraints(beam.axis(), &p, halt);
    bool unused = false;
    const double M = CombinationTotals::GetTotalAtPt(Moment, 1, false, unused, beam.mem, 12, false, p, beam.loads, 1, 1);
    SetAllowableTimberStresses(beam.axis(), 1, halt, false, M, i);
    ASSERT_FALSE(halt);
    // Must be fatal, since the optional is dereferenced on the next line.
    ASSERT_TRUE(p.Pcomplex.has_value());
    const ComplexRec& c = *p.Pcomplex;
    ASSERT_GT(std::max(c.LD, c.HD), 0);
    // Mcr of each side: sqrt(EIyy GJ) G25 / L, G25 from the end-moment ratio
    const double root = std::sqrt(beam.mem.EIyy_ * beam.mem.GJxx_);
    // Entry 0 is filler: G25_ and Mcr are indexed by side from 1.
    const int lengths[3] = {0, c.LD, c.HD};
    const double far[3] = {0, c.LM, c.HM};
    for (int side = 1; side <= 2; ++side) {
        SCOPED_TRACE(side);
        // The ratio is kept within -1 to 1 by inverting it, so 4 over 2 becomes 0.5 and not 2. A
        // far moment of practically zero counts as ratio 0, which also avoids dividing by it.
        const double beta = std::abs(far[side]) > 0.001 ? M / far[side] : 0.0;
        expectRel(c.G25_[side], InterPolateG25(std::abs(beta) > 1 ? 1 / beta : beta, false));
        // A side without length cannot buckle, so it gets a huge critical moment in place of a
        // division by zero.
        expectRel(c.Mcr[side], lengths[side] == 0 ? 900000000000.0 : root * c.G25_[side] / lengths[side]);
    }
    const double Mcr = std::max(c.G25_[1], c.G25_[2]) / c.Lay * root;
    expectRel(c.MLocCrit, Mcr / 1e6);
    // 95.0 takes the place of half the beam depth, as beam.depth / 2 does in the support test, so
    // it has to follow the fixture's default section.
    expectRel(c.S1complexC5, std::sqrt(1.1 * beam.mem.EIxx_ / (Mcr * 95.0)));
    expectRel(p.s1_Complex, c.S1complexC5);
}

// Ties go to the even neighbour: 1000.5 becomes 1000 and 1001.5 becomes 1002. Rounding halves up
// would fail the first case and truncation the second; 4004 / 4 is exact and comes out the same in
// each way.
TEST(TimberStability, RestraintSpacingsRoundHalvesToEven)
{
    struct Case { const char* span; int LBtop; };
    // 4002 / 4 = 1000.5 and 4006 / 4 = 1001.5
    const Case cases[] = {{"4002", 1000}, {"4006", 1002}, {"4004", 1001}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.span);
        TimberBeam beam{QString::fromLatin1(c.span)};
        beam.res.TopRest_ = 3;
        PointRec p;
        p.dist = 1000;
        p.SN = 1;
        bool halt = false;
        SetLateralRestraints(beam.axis(), &p, halt);
        EXPECT_EQ(p.LBtop, c.LBtop);
    }
}

TEST(TimberStability, SupportBucklesOverTheLongerOfItsTwoSidesCutAtContraflexure)
{
    // spans L1 = 4 m and L2 = 2.5 m under w: support moment
    // Mb = -w (L1^3 + L2^3) / (8 (L1 + L2)); each span from its outer support
    // M(s) = R s - w s^2 / 2 with R = w L / 2 + Mb / L
    const double L1 = 4.0, L2 = 2.5, w = 2.0;
    // With these figures Mb = -2 * (64 + 15.625) / 52 = -3.0625.
    const double Mb = -w * (L1 * L1 * L1 + L2 * L2 * L2) / (8 * (L1 + L2));
    // Position is in millimetres along the member, s in metres from the outer support of the span.
    // In the second span s therefore runs backwards: position 5000 gives 6.5 - 5 = 1.5.
    const auto closedForm = [&](double pos) {
        const bool first = pos <= L1 * 1000;
        const double L = first ? L1 : L2;
        const double s = first ? pos / 1000 : L1 + L2 - pos / 1000;
        return (w * L / 2 + Mb / L) * s - w * s * s / 2;
    };
    TimberBeam beam(QStringLiteral("4000 2500"));
    beam.load(QStringLiteral("U"), QStringLiteral("2"), QString());
    beam.combination(1, {QStringLiteral("1")}, QStringLiteral("0.8"));
    beam.run(10);
    ASSERT_FALSE(beam.error);
    for (PointRec& q : beam.points) {
        bool unused = false;
        const double M = CombinationTotals::GetTotalAtPt(Moment, 1, false, unused, beam.mem, 12, false, q, beam.loads, 1, 1);
        // Confirms the computed moments first, because the expected segments below are built from
        // closedForm.
        EXPECT_NEAR(M, closedForm(std::abs(q.dist)), 1e-9) << q.dist;
    }
    // the diagram between points is linear; contraflexure where it crosses 0
    const auto diagram = [&](double pos) {
        // The support appears twice at the same position. Requiring x1 > x0 skips that pair, which
        // would divide by zero.
        for (std::size_t i = 1; i < beam.points.size(); ++i) {
            const double x0 = std::abs(beam.points[i - 1].dist), x1 = std::abs(beam.points[i].dist);
            if (x1 >= pos && x1 > x0)
                return closedForm(x0) + (closedForm(x1) - closedForm(x0)) * (pos - x0) / (x1 - x0);
        }
        return closedForm(pos);
    };
    const auto crossing = [&](double exact) {
        // Finds the pair of points around the exact contraflexure and intersects the straight line
        // between them with zero, cut to a whole millimetre. For 0.3 at 3200 and -0.1 at 3600 that
        // is 3200 + 400 * 0.75 = 3500. If the exact place falls on a point, it is returned
        // unchanged.
        for (std::size_t i = 1; i < beam.points.size(); ++i) {
            const double x0 = std::abs(beam.points[i - 1].dist), x1 = std::abs(beam.points[i].dist);
            if (x0 < exact && exact < x1) {
                const double m0 = closedForm(x0), m1 = closedForm(x1);
                return std::trunc(x0 + (x1 - x0) * m0 / (m0 - m1));
            }
        }
        return exact;
    };
    const double x = 4000;
    // contraflexure -2 Mb / (w L) from the support on each side
    const double cfBefore = crossing(x + 2000 * Mb / (w * L1));
    const double cfBeyond = crossing(x - 2000 * Mb / (w * L2));
    // The table relies on these distances: both must be shorter than 2000 for the cut to take
    // effect, and the far side must be the longer one.
    ASSERT_LT(x - cfBefore, 2000);
    ASSERT_LT(cfBeyond - x, 2000);
    ASSERT_GT(cfBeyond - x, x - cfBefore);

    // m and o are the expected lower and upper ends of the segment. With a restraint on the
    // support only one side counts and the other end equals x: the longer side wins, as 1000
    // against 500 in the third case, and equal sides keep the lower one. Without a restraint
    // there, both sides remain.
    struct Case { const char* name; int spacing; const char* discrete; double m; double o; };
    const Case cases[] = {
        // [x - a, x] is cut to [cfBefore, x]; beyond, [x, x + a] to [x, cfBeyond]
        {"spacing 2000, both sides cut", 2000, nullptr, x, cfBeyond},
        {"spacing 600, sides alike", 600, nullptr, x - 600, x},
        {"restraint on the support, longer beyond", 0, "0 3500 4000 5000 6500", x, 5000},
        {"restraint on the support, sides alike", 0, "0 3500 4000 4500 6500", 3500, x},
        {"restraint beyond cut at contraflexure", 0, "0 3500 4000 6500", x, cfBeyond},
        {"no restraint on the support", 0, "0 3500 5000 6500", 3500, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        beam.res.PlaceBattensAtCFPoint = true;
        beam.res.DiscreteLocations = c.discrete != nullptr;
        // A null pointer gives an empty string here, and DiscreteLocations is then false, so the
        // uniform spacing applies.
        beam.res.DiscreteLocationsTop = beam.res.DiscreteLocationsBottom = QString::fromLatin1(c.discrete);
        beam.mem.Complex_ = true;
        const std::size_t i = beam.indexAt(int(x), true);
        PointRec& p = beam.points[i];
        ASSERT_LT(p.dist, 0);
        // The beam is shared by all cases, so the record of the previous one is dropped to make
        // sure the result belongs to this call.
        p.Pcomplex.reset();
        p.LoadAppliedTensionFace = false;
        p.Ltens = p.Lcomp = c.spacing;
        bool halt = false;
        SET_k12s(beam.axis(), 1, halt, false, i, Mb);
        ASSERT_FALSE(halt);
        ASSERT_TRUE(p.Pcomplex.has_value());
        const ComplexRec& b = *p.Pcomplex;
        EXPECT_EQ(b.LD, int(x - c.m));
        EXPECT_EQ(b.HD, int(c.o - x));
        EXPECT_NEAR(b.LM, diagram(c.m), 1e-9);
        EXPECT_NEAR(b.HM, diagram(c.o), 1e-9);
        // each side: G25 of its end-moment ratio; Mcr over the longer side
        const auto g25 = [&](double far) {
            double beta = std::abs(far) > 0.001 ? Mb / far : 0.0;
            return InterPolateG25(std::abs(beta) > 1 ? 1 / beta : beta, false);
        };
        // With both sides present the longer one is used, not their sum: 500 and 1000 give 1000.
        const double Lay = std::max(x - c.m, c.o - x);
        const double Mcr = std::max(g25(diagram(c.m)), g25(diagram(c.o))) / Lay
                           * std::sqrt(beam.mem.EIyy_ * beam.mem.GJxx_);
        expectRel(b.S1complexC5, std::sqrt(1.1 * beam.mem.EIxx_ / (Mcr * beam.depth / 2)), 1e-9);
        expectRel(p.s1_Complex, b.S1complexC5);
    }
}

// Builds reference records by walking the points once per combination, then lets CHECKTimberMember
// do the whole member and compares. The points hold the record of the combination treated last, so
// the comparison is against combination 2; a cut taken from combination 1 would show as a
// difference.
TEST(TimberStability, EachCombinationOfACheckIsCutAtItsOwnContraflexurePoints)
{
    // spans 4 m and 2.5 m; base case 2 loads only the short span, so the
    // two combinations change sign at different places in the long one
    TimberBeam beam(QStringLiteral("4000 2500"));
    beam.load(QStringLiteral("U"), QStringLiteral("2"), QString());
    beam.load(QStringLiteral("U"), QStringLiteral("8"), QStringLiteral("4000 6500"));
    beam.combination(1, {QStringLiteral("1"), QStringLiteral("0")}, QStringLiteral("0.8"));
    beam.combination(2, {QStringLiteral("1"), QStringLiteral("1")}, QStringLiteral("0.8"));
    beam.run(20);
    ASSERT_FALSE(beam.error);
    beam.mem.Complex_ = true;
    beam.res.PlaceBattensAtCFPoint = true;
    // Restraint spacings longer than either span, so the spacings do not divide the spans and the
    // contraflexure points are left to shorten the segments.
    beam.res.TopRest_ = beam.res.BotRest_ = 20000;
    beam.res.XAxisRest_ = beam.res.YaxisRest_ = 99999;
    ZAVU1720::TimberAxis a = beam.axis();
    for (PointRec& p : beam.points)
        p.Pcomplex.reset();
    // both combinations point by point as the check goes, each restraint
    // segment from its own walk of the moment diagram
    std::vector<std::optional<ComplexRec>> single;
    std::vector<std::optional<ComplexRec>> first;
    bool halt = false;
    for (int K = 1; K <= 2; ++K) {
        // Starts each combination without a region, so the last moment of the previous one cannot
        // be taken as the neighbour of the first point.
        beam.ctx.LastMoment = 0.0;
        for (std::size_t i = 0; i < beam.points.size(); ++i) {
            PointRec& p = beam.points[i];
            bool unused = false;
            const double M = CombinationTotals::GetTotalAtPt(Moment, K, false, unused, beam.mem, 12, false, p,
                                                             beam.loads, 2, 1);
            SetLateralRestraints(a, &p, halt);
            SetAllowableTimberStresses(a, K, halt, true, M, i);
            ASSERT_FALSE(halt);
            (K == 1 ? first : single).push_back(p.Pcomplex);
        }
    }
    // If both combinations gave the same records, the comparison below could not tell which one
    // the cuts came from.
    ASSERT_NE(first, single);
    // the member check of both combinations, from the same start
    for (PointRec& p : beam.points)
        p.Pcomplex.reset();
    CritRec crit;
    QString failed;
    CHECKTimberMember(a, 0, halt, {}, {}, nullptr, crit, false, QStringLiteral("B1"), nullptr, failed, QString());
    ASSERT_FALSE(halt);
    int complex = 0;
    for (std::size_t i = 0; i < beam.points.size(); ++i) {
        SCOPED_TRACE(beam.points[i].dist);
        // Compares the optionals as a whole: a point without a record must have none in the check
        // either.
        EXPECT_EQ(beam.points[i].Pcomplex, single[i]);
        complex += single[i].has_value() && single[i]->LD > 0;
    }
    // Keeps the test from passing on empty records alone.
    EXPECT_GE(complex, 3);
}
