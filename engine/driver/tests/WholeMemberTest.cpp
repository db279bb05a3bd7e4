/*
 * Checks a table of beams, each run through the member calculation and solved again independently
 * here. Calculated turns a row into a Member with its loads, and calculate() then fills the calc
 * object the tests read from. expectedPoints rebuilds the positions from the spans and bearing
 * lengths, while exactRatios superposes one stiffness solution per load using the factors, limits
 * and capacities the calculation left behind. Both helpers therefore need a finished calculate(),
 * and the order of the loads in a row must stay the order of the base cases.
 */
#include "core/load/CombinationTotals.h"
#include "core/load/TDynamicLoadData.h"
#include "core/maths/KelvraCompMath.h"
#include "engine/driver/tests/DriverFixture.h"
#include "engine/timber/ZAVU1720.h"
#include "testsupport/BeamStiffness.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

// Whole members calculated as the design program calculates them, at the
// settings a user gets, checked against a stiffness solution of the test's
// own: the calculation points are every eighth of each span (quarters of a
// cantilever), the bearing points and the load positions, and the governing
// bending, shear and deflection ratios are those of the exact actions at
// those points under the member's combinations and capacities.

namespace {

using BeamStiffness::LoadDef;

// A load of the member in numbers: a distributed load w (kN/m) from a to
// b or a point load w (kN) at a, in combination comb ("A": all).
struct MemberLoad {
    const char* comb;
    char typ;
    double w;
    int a;
    int b;
};

struct MemberRow {
    const char* name;
    const char* spans;
    int depth;
    int width;
    std::vector<MemberLoad> loads;
};

// Loads are handed over as text; 17 significant digits let a double survive the trip there and
// back unchanged.
QString number(double v)
{
    return QString::number(v, 'g', 17);
}

// A uniform load gets two positions in one string, such as "900 2400"; a point load gets one, such
// as "1300", and its b is not read.
TBeamLoads toBeamLoad(const MemberLoad& l)
{
    TBeamLoads b = beamLoad(l.comb, l.typ == 'U' ? "U" : "P", "0");
    b.LR_Magnitude = number(l.w);
    b.LR_Locs = l.typ == 'U' ? QStringLiteral("%1 %2").arg(l.a).arg(l.b) : QString::number(l.a);
    return b;
}

struct Calculated {
    Member member;
    explicit Calculated(const MemberRow& r)
        : member(r.spans, {}, r.depth, r.width)
    {
        int n = 0;
        // Load numbers start at 1 and follow the row's order, which exactRatios relies on when it
        // asks for factors by case number.
        for (const MemberLoad& l : r.loads)
            member.comp.PutXLoadArray(++n, toBeamLoad(l));
        member.comp.PutNumberOfLoadsX(n, false);
    }
};

// The positions the calculation points must have: the span divisions (a
// cantilever (d + 1) / 2 of them), the bearing points 1.5 depths plus half
// a bearing inside each span long enough, and the load positions.
std::vector<int> expectedPoints(const ContSpanRec& spans, int divisions, double depth, const TResData& res,
                                const std::vector<MemberLoad>& loads, std::vector<int>& spanEnds)
{
    // The set sorts the positions and merges repeats: the end of one span is the start of the
    // next, and a load may begin on a support.
    std::set<int> at;
    int start = 0;
    const int ns = spans.NumSpans;
    const double offset = 1.5 * depth;
    for (int s = 1; s <= ns; ++s) {
        const int L = static_cast<int>(std::abs(spans.Cont_span[s]));
        const bool cantilever = spans.Cont_span[s] < 0;
        // With 8 divisions a cantilever gets (8 + 1) / 2 = 4 parts, with 4 it gets 2; the maximum
        // keeps the divisor below from being zero.
        const int parts = cantilever ? std::max(1, (divisions + 1) / 2) : divisions;
        // Each point is rounded from the full span, so errors don't add up. Halves go to the even
        // number: in a 2700 span the first eighth, 337.5, becomes 338 and the third, 1012.5,
        // becomes 1012.
        for (int k = 0; k <= parts; ++k)
            at.insert(start + static_cast<int>(std::nearbyint(static_cast<double>(L) * k / parts)));
        spanEnds.push_back(start + L);
        // A depth of 240 gives an offset of 360, so only a span longer than 720 gets bearing
        // points.
        if (L > 2.0 * offset) {
            // The two outer ends of the member use the first bearing length, the supports between
            // spans the second.
            const int startBearing = s == 1 ? res.BearLength_[1] : res.BearLength_[2];
            const int endBearing = s == ns ? res.BearLength_[1] : res.BearLength_[2];
            if (!cantilever)
                at.insert(start + static_cast<int>(std::nearbyint(offset + startBearing / 2.0)));
            at.insert(start + L - static_cast<int>(std::nearbyint(offset + endBearing / 2.0)));
        }
        start += L;
    }
    // Load positions count from the left end of the whole member: 8000 on spans 3000 3600 2700
    // lies 1400 into the third.
    for (const MemberLoad& l : loads) {
        at.insert(l.a);
        if (l.typ == 'U')
            at.insert(l.b);
    }
    return {at.begin(), at.end()};
}

struct Ratios {
    double bending = 0, shear = 0, deflection = 0;
    // Stays -1 until some point gives a bending ratio above zero.
    int bendingAt = -1;
};

// The governing ratios of the exact actions at the member's points: each
// base case solved alone, combined with the record's factors, creep
// factors and limits, over the capacities the check set at each point.
Ratios exactRatios(TKelvraCompCalcData& calc, const std::vector<MemberLoad>& loads, bool limitState)
{
    const PointList& points = *calc.GetXPNstartLoc_(0);
    const TMemData& mem = *calc.GetXPMDta();
    const ContSpanRec& spans = *calc.GetPcontSpans_(0);
    const TDynamicLoadData& record = *calc.GetXDynamicLoadData();
    // Permissible stress takes strength and deflection from the same set of combinations; limit
    // state has a separate set for each.
    const QString strength = limitState ? QStringLiteral("LS1") : QStringLiteral("PS1");
    const QString service = limitState ? QStringLiteral("LS2") : QStringLiteral("PS1");
    // A point's distance is negative at the end of a span, so its position is the magnitude.
    std::vector<double> at;
    for (const PointRec& p : points)
        at.push_back(std::abs(p.dist));
    // one solution per load: each load is one base case, in order
    std::vector<BeamStiffness::Solution> solutions;
    std::vector<std::vector<LoadDef>> alone;
    for (const MemberLoad& l : loads) {
        alone.push_back({{l.typ, l.w, l.w, l.a, l.typ == 'U' ? l.b : 0}});
        solutions.push_back(BeamStiffness::stiffnessSolution(spans, alone.back(), at, mem.YMod_, mem.Ixx_));
    }
    const int n = static_cast<int>(loads.size());
    const int combinations = record.GetNumOfCombinations(limitState, false);
    const double near = std::nearbyint(1.5 * mem.Depth_);
    bool err = false;
    Ratios r;
    for (int K = 1; K <= combinations; ++K) {
        double cant = 0, ratioLimit = 0, absLimit = 0;
        const bool hasLimits = CombinationTotals::SetDefLimits(K, 1, service, record, cant, ratioLimit, absLimit);
        const double k1 = record.GetK1(K, strength, err);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const PointRec& P = points[i];
            const double x = at[i];
            double M = 0, V = 0, step = 0, total = 0, longTerm = 0;
            for (int b = 1; b <= n; ++b) {
                // The solutions are linear in the load, so a combination is the sum of the cases,
                // each times its factor. Cases count from 1, the vectors from 0.
                const double f = record.GetCF(K, b, strength, err);
                const auto [Vb, Mb] = BeamStiffness::statics(solutions[b - 1], alone[b - 1], x);
                M += f * Mb;
                V += f * Vb;
                const MemberLoad& l = loads[static_cast<std::size_t>(b - 1)];
                // Shear jumps by the factored load at a point load. The jump is kept apart so that
                // both sides can be compared below; points at a support or member end take none.
                if (l.typ == 'P' && l.a == x && P.dist > 0)
                    step -= f * l.w;
                const double fd = record.GetCF(K, b, service, err);
                // This skips the deflection only, so it must come after the moment and shear have
                // been added.
                if (fd == 0.0)
                    continue;
                const auto& nodes = solutions[b - 1].nodes;
                // The search gives the deflection at x only where x is itself a node, which is why
                // the point positions were passed to the solver.
                const auto node = std::lower_bound(nodes.begin(), nodes.end(), x) - nodes.begin();
                double d = fd * solutions[b - 1].deflection[static_cast<std::size_t>(node)];
                if (mem.j6 != 0.0)
                    d /= mem.j6;
                const double j2 = record.GetJ2(b, K, mem.Moisture_, err);
                total += d * j2;
                // Cases whose creep factor exceeds 1 are also summed apart, so that they can be
                // taken out of the total later.
                if (j2 > 1.0)
                    longTerm += d * j2;
            }
            const WorkStressRec& ws = P.AllowWS[K];
            const double bendingCapacity = ZAVU1720::wsAt(ws, 1);
            // Limit state compares moments, permissible stress compares stresses: 2.25 kNm on a
            // 190 x 45 section is 2.25e6 / 270750 = 8.31 MPa.
            const double bending = limitState ? std::abs(M) : std::abs(M) * 1.0e6 / mem.Zxx_;
            // The strict comparison keeps the first of equal ratios, and with it the reported
            // location.
            if (bendingCapacity != 0.0 && bending / bendingCapacity > r.bending) {
                r.bending = bending / bendingCapacity;
                r.bendingAt = static_cast<int>(x);
            }
            // the shear as the point reports it: the larger side of a step
            const double shearAction = step != 0.0 ? KelvraCompMath::MaxAtPt(V, step, P.dist) : V;
            bool nearSupport = false;
            double support = 0.0;
            // Starting at 0 includes the left end of the member. Points closer than 1.5 depths to
            // any span end are left out of shear; one exactly at that distance counts.
            for (int s = 0; s <= spans.NumSpans; ++s) {
                if (s > 0)
                    support += std::abs(spans.Cont_span[s]);
                nearSupport = nearSupport || std::abs(x - support) < near;
            }
            const double shearCapacity = ZAVU1720::wsAt(ws, 7);
            // Peak shear stress in a rectangle is 1.5 V / A, with kN turned into N: 3 kN on 8550
            // mm2 gives 0.53 MPa.
            const double shear = limitState ? std::abs(shearAction) : std::abs(shearAction) * 1500.0 / mem.CSA_;
            if (!nearSupport && shearCapacity != 0.0)
                r.shear = std::max(r.shear, shear / shearCapacity);
            // deflection inside the spans and at a cantilever's free end
            const bool cantStart = P.dist == 0 && spans.Cont_span[1] < 0;
            // With a cantilever on the right this also admits the inner supports, whose distances
            // are negative too; they don't deflect, so they add nothing.
            const bool cantEnd = P.dist < 0 && spans.Cont_span[spans.NumSpans] < 0;
            if (!hasLimits || !(P.dist > 0 || cantStart || cantEnd))
                continue;
            const double span = spans.Cont_span[P.SN];
            // For a span the factor is the span ratio: with a ratio of 300, 5 mm in 3000 uses 300
            // * 5 / 3000 = 0.5. A cantilever is governed by its own limit in g.
            const double f = span < 0 ? 1.0 : ratioLimit;
            const double g = span < 0 ? cant : absLimit;
            if (f == 0.0 || g == 0.0)
                continue;
            total /= mem.KsysD_[K];
            longTerm /= mem.KsysD_[K];
            // the live-load deflection only, once a combination has live load
            if (mem.LL_def_ONLY_ && K != 1 && k1 > (limitState ? 0.57 : 1.0)) {
                // A total of 6 with 4 long-term leaves 2; if nothing is left, the long-term part
                // is used instead of zero.
                const double rest = total - longTerm;
                total = rest == 0.0 ? longTerm : rest;
            }
            // Deflections up to 0.1 count as zero against the span but are still held to the
            // absolute limit.
            const double bySpan = std::abs(total) <= 0.1 ? 0.0 : f * std::abs(total) / std::abs(span);
            r.deflection = std::max({r.deflection, std::abs(total / g), bySpan});
        }
    }
    return r;
}

// The tests below pick rows by index, so new rows belong at the end. A negative span is a
// cantilever, and a point load leaves its last number at 0.
const MemberRow kMembers[] = {
    {"one span, uniform load", "3000", 190, 45, {{"A", 'U', 2.0, 0, 3000}}},
    {"one span, point load", "4200", 240, 45, {{"A", 'U', 0.4, 0, 4200}, {"2", 'P', 6.0, 1300, 0}}},
    {"one span, partial load", "3600", 190, 45, {{"A", 'U', 0.5, 0, 3600}, {"2", 'U', 3.0, 900, 2400}}},
    {"two spans", "3000 3600", 240, 45, {{"A", 'U', 0.8, 0, 6600}, {"2", 'U', 1.5, 0, 6600}}},
    {"three spans", "3000 3600 2700", 240, 45,
     {{"A", 'U', 0.6, 0, 9300}, {"2", 'U', 2.0, 3000, 6600}, {"2", 'P', 2.5, 8000, 0}}},
    {"left cantilever", "-900 3600", 240, 45, {{"A", 'U', 0.8, 0, 4500}, {"2", 'P', 1.8, 100, 0}}},
    {"right cantilever", "3600 -1200", 240, 45, {{"A", 'U', 0.8, 0, 4800}, {"2", 'U', 1.5, 0, 4800}}},
};

TEST(WholeMember, PointsAndGoverningRatiosAgreeWithAStiffnessSolution)
{
    for (const bool limitState : {false, true}) {
        for (const MemberRow& row : kMembers) {
            SCOPED_TRACE(testing::Message() << row.name << (limitState ? " in limit state" : " in permissible stress"));
            Calculated c(row);
            Member& m = c.member;
            m.limitState = limitState;
            ScriptedPrompts prompts;
            m.calculate();
            // The assertions end the test at once, because everything after them reads results
            // that a stopped calculation may not have.
            ASSERT_TRUE(m.x) << prompts.texts().join("|").toStdString();
            ASSERT_FALSE(m.halted);
            const PointList* points = m.calc.GetXPNstartLoc_(0);
            ASSERT_NE(points, nullptr);
            // exactRatios pairs load b with base case b; if loads shared a case, its factors would
            // go to the wrong loads.
            ASSERT_EQ(m.calc.GetXDynamicLoadData()->GetNumOfBaseLoadCases(), static_cast<int>(row.loads.size()));

            std::vector<int> spanEnds;
            const std::vector<int> expected =
                expectedPoints(*m.calc.GetPcontSpans_(0), 8, row.depth, *m.calc.GetXPRestraintData(), row.loads,
                               spanEnds);
            std::vector<int> actual;
            for (const PointRec& p : *points)
                actual.push_back(std::abs(p.dist));
            EXPECT_EQ(actual, expected);
            for (const PointRec& p : *points) {
                const bool end = std::find(spanEnds.begin(), spanEnds.end(), std::abs(p.dist)) != spanEnds.end();
                EXPECT_EQ(p.dist < 0, end) << "point at " << p.dist;
            }

            const Ratios exact = exactRatios(m.calc, row.loads, limitState);
            const CritRec& crit = *m.calc.GetXTDes_CritResults();
            // These floors keep the comparison meaningful: two ratios near zero would agree
            // without showing anything.
            EXPECT_GT(exact.bending, 0.05);
            EXPECT_GT(exact.shear, 0.01);
            EXPECT_GT(exact.deflection, 0.01);
            expectRelative(crit.SV[Moment].StressFactor_, exact.bending);
            expectRelative(crit.SV[Shear].StressFactor_, exact.shear);
            expectRelative(crit.SV[Deflect].StressFactor_, exact.deflection);
            EXPECT_EQ(static_cast<int>(crit.SV[Moment].location_), exact.bendingAt);
        }
    }
}

TEST(WholeMember, OneSpanUnderAUniformLoadGovernsAtMidSpan)
{
    // F17 190 x 45, 3000 mm, 2 kN/m in every combination: M = wL^2/8 at
    // the mid-span point, not at the bearing point 302 mm in
    Calculated c(kMembers[0]);
    ScriptedPrompts prompts;
    c.member.calculate();
    ASSERT_TRUE(c.member.x);
    const CritRec& crit = *c.member.calc.GetXTDes_CritResults();
    EXPECT_EQ(crit.SV[Moment].location_, 1500);
    // With the span in metres this is 2.25 kNm.
    expectRelative(crit.SV[Moment].DesignValue, 2.0 * 3.0 * 3.0 / 8.0);
    EXPECT_EQ(crit.SV[Deflect].location_, 1500);
}

TEST(WholeMember, AnalysingGivesQuartersOfSpansAndHalvesOfCantilevers)
{
    for (const MemberRow& row : {kMembers[3], kMembers[5], kMembers[6]}) {
        SCOPED_TRACE(row.name);
        Calculated c(row);
        // Has to be set before calculate(), which then uses 4 divisions instead of 8: a 900
        // cantilever is divided at 0, 450 and 900. Bearing points and load positions are still
        // expected.
        c.member.comp.PutAnalyseLoadsOnly(true);
        ScriptedPrompts prompts;
        c.member.calculate(false);
        ASSERT_TRUE(c.member.x);
        std::vector<int> spanEnds;
        const std::vector<int> expected = expectedPoints(*c.member.calc.GetPcontSpans_(0), 4, row.depth,
                                                         *c.member.calc.GetXPRestraintData(), row.loads, spanEnds);
        std::vector<int> actual;
        for (const PointRec& p : *c.member.calc.GetXPNstartLoc_(0))
            actual.push_back(std::abs(p.dist));
        EXPECT_EQ(actual, expected);
    }
}

} // namespace
