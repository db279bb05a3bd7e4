#include "core/load/NewKelvraApld.h"
#include "core/load/TDynamicLoadData.h"
#include "testsupport/BeamStiffness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

// Continuous members checked against a stiffness solution of their own:
// beam elements between every support, calculation point and load position,
// nodal displacements solved directly, support reactions from the stiffness
// equations, moments and shears by statics from the reactions and loads.
// Hermite beam elements with consistent nodal loads give exact nodal values,
// so engine and solver must agree to rounding.

using namespace NewKelvraApld;

namespace {

using namespace BeamStiffness;

constexpr double kE = 10000.0; // MPa
constexpr double kI = 1.0e8;   // mm^4

QString number(double v)
{
    return QString::number(v, 'g', 17);
}

struct MemberCase {
    const char* name;
    const char* spans;
    std::vector<LoadDef> loads;
};

struct Analysis {
    LoadEngineContext ctx;
    ContSpanRec spans;
    PointList points;
    bool error = false;
};

// The engine's analysis of a member, one base case per load.
Analysis analyse(const char* spanText, const std::vector<LoadDef>& loads)
{
    Analysis a;
    VariablesArray vars;
    disect_spans(a.ctx, QString::fromUtf8(spanText), a.spans, vars, a.error, 0.0, 1, true);
    TDynamicLoadData data;
    int n = 0;
    for (const LoadDef& l : loads) {
        ++n;
        const QString typ(QChar::fromLatin1(l.typ));
        const QString mag = l.typ == 'U' ? number(l.w1) + u' ' + number(l.w2) : number(l.w1);
        const QString loc = l.typ == 'U' ? QStringLiteral("%1 %2").arg(l.a).arg(l.b) : QString::number(l.a);
        data.PutBaseLoads(n, typ, mag, loc, QStringLiteral("T"), QStringLiteral("1"), QStringLiteral("1"),
                          QString(), true);
    }
    data.PutNumOfBaseLoadCases(n);
    TCurLoadList first, second;
    LoadLists::SetUpDynamicLoads(&data, nullptr, a.error, second, first, false, nullptr, vars);
    ApplyAllLoadsInput in;
    in.FirstLoads = &first;
    for (int k = 1; k <= n; ++k)
        in.BaseCaseList << QString::number(k);
    in.Spans = a.spans;
    in.Variables = vars;
    in.E = kE;
    in.I = kI;
    in.Divisions = 4;
    ApplyAllLoads(a.ctx, in, a.points, a.error);
    return a;
}

double largest(const std::vector<double>& values)
{
    double m = 0.0;
    for (double v : values)
        m = std::max(m, std::abs(v));
    return m;
}

} // namespace

TEST(ContinuousMembers, AgreeWithAStiffnessSolution)
{
    const MemberCase cases[] = {
        // one load far from the first supports: it must still reach them
        {"six spans, heavy load in span 5", "3000 6000 2400 2400 5000 6000", {{'P', 150, 0, 14250, 0}}},
        {"six spans, light load in span 5", "3000 6000 2400 2400 5000 6000", {{'P', 0.0004, 0, 14250, 0}}},
        {"two spans, partial load", "4000 5500", {{'U', 3, 3, 1200, 6100}}},
        {"three spans, triangular load", "3600 4200 3000", {{'U', 0, 7, 0, 10800}}},
        {"four spans, point loads", "3000 3000 5000 2000", {{'P', 12, 0, 1100, 0}, {'P', 4, 0, 11900, 0}}},
        {"five spans, light uniform load", "3600 4200 3000 4800 3900", {{'U', 0.003, 0.003, 0, 19500}}},
        {"seven spans, load in the last", "2400 2400 2400 2400 2400 2400 3600", {{'U', 2, 5, 14800, 18000}}},
        {"nine spans, load in the last", "3000 3100 3200 3300 3400 3500 3600 3700 3800",
         {{'P', 25, 0, 29200, 0}}},
        {"nine spans, light loads everywhere", "2000 2500 2000 2500 2000 2500 2000 2500 2000",
         {{'U', 0.001, 0.002, 0, 20000}, {'P', 0.0005, 0, 9300, 0}}},
        {"cantilevers both sides", "-900 3600 4200 -1200",
         {{'P', 5, 0, 300, 0}, {'U', 4, 4, 900, 8700}, {'P', 3, 0, 9600, 0}}},
        {"cantilevers both sides, load on the left one only", "-1500 3000 3000 3000 -800", {{'U', 2, 6, 0, 1500}}},
        {"cantilevers both sides, load on the right one only", "-1500 3000 3000 3000 -800",
         {{'P', 9, 0, 10700, 0}}},
        {"moment support between spans", "4.2 R 3.0 3.6", {{'U', 5, 5, 0, 10801}, {'P', 8, 0, 9000, 0}}},
        {"moment supports and a cantilever", "-1000 3000 R 4000 R 2500", {{'U', 1, 3, 0, 10502}}},
        {"applied moment in a middle span", "3000 4000 3500", {{'M', 6, 0, 5100, 0}}},
    };
    for (const MemberCase& c : cases) {
        SCOPED_TRACE(c.name);
        Analysis a = analyse(c.spans, c.loads);
        ASSERT_FALSE(a.error);
        const ContSpanRec& spans = a.spans;
        const PointList& points = a.points;
        const LoadEngineContext& ctx = a.ctx;
        const int n = static_cast<int>(c.loads.size());

        std::vector<double> at;
        for (const PointRec& p : points)
            at.push_back(std::abs(p.dist));
        const Solution sol = stiffnessSolution(spans, c.loads, at, kE, kI);

        // engine totals over all base cases, one value per point or support
        std::vector<double> engineR, engineM, engineV, engineD, exactM, exactV, exactD;
        for (const PointRec& p : points) {
            double m = 0, v = 0, d = 0;
            for (int k = 1; k <= n; ++k) {
                m += p.IntAct[Moment].Values[k];
                v += p.IntAct[Shear].Values[k];
                d += p.IntAct[Deflect].Values[k];
            }
            engineM.push_back(m);
            engineV.push_back(v);
            engineD.push_back(d);
            const double x = std::abs(p.dist);
            auto [V, M] = statics(sol, c.loads, x);
            // inside the 1 mm gap of a moment support the shear is reported
            // as the shear right of the pair, not the couple's large one
            for (std::size_t i = 0; i + 1 < sol.supports.size(); ++i) {
                if (sol.supports[i + 1] == x && sol.supports[i] == x - 1)
                    V += sol.reactions[i + 1];
            }
            exactV.push_back(V);
            exactM.push_back(M);
            const auto node = std::lower_bound(sol.nodes.begin(), sol.nodes.end(), x) - sol.nodes.begin();
            exactD.push_back(sol.deflection[static_cast<std::size_t>(node)]);
        }
        // a moment-support pair carries the sum of its two reactions on both
        std::vector<double> exactR = sol.reactions;
        for (std::size_t i = 0; i + 1 < sol.supports.size(); ++i) {
            if (sol.supports[i + 1] - sol.supports[i] == 1.0) {
                const double sum = sol.reactions[i] + sol.reactions[i + 1];
                exactR[i] = exactR[i + 1] = sum;
            }
        }
        for (const TReactionRec& r : ctx.reactions[1]) {
            double sum = 0;
            for (int k = 1; k <= n; ++k)
                sum += r.Values[k];
            engineR.push_back(sum);
        }
        ASSERT_EQ(engineR.size(), exactR.size());
        const double rScale = largest(exactR), mScale = largest(exactM), vScale = largest(exactV),
                     dScale = largest(exactD);
        for (std::size_t i = 0; i < exactR.size(); ++i)
            EXPECT_NEAR(engineR[i], exactR[i], 1e-9 * rScale) << "support record " << i;
        for (std::size_t i = 0; i < points.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "point at " << at[i]);
            EXPECT_NEAR(engineM[i], exactM[i], 1e-9 * mScale);
            EXPECT_NEAR(engineV[i], exactV[i], 1e-9 * vScale);
            EXPECT_NEAR(engineD[i], exactD[i], 1e-9 * dScale);
        }
    }
}

TEST(ContinuousMembers, SixSpanUpliftReachesTheFirstSupports)
{
    // the reactions of the first two supports under one far load, which
    // sweeps that stop early report as 0 and -0.236 kN
    const std::vector<LoadDef> load = {{'P', 150, 0, 14250, 0}};
    const Analysis a = analyse("3000 6000 2400 2400 5000 6000", load);
    ASSERT_FALSE(a.error);
    const Solution sol = stiffnessSolution(a.spans, load, {}, kE, kI);
    EXPECT_NEAR(sol.reactions[0], 0.184, 0.0005);
    EXPECT_NEAR(sol.reactions[1], -0.551, 0.0005);
    double sum = 0;
    for (double r : sol.reactions)
        sum += r;
    EXPECT_NEAR(sum, 150.0, 1e-9);
    ASSERT_EQ(a.ctx.reactions[1].size(), 7u);
    EXPECT_NEAR(a.ctx.reactions[1][0].Values[1], sol.reactions[0], 1e-9 * 150);
    EXPECT_NEAR(a.ctx.reactions[1][1].Values[1], sol.reactions[1], 1e-9 * 150);
    // the first spans bend too
    EXPECT_NE(a.points[2].IntAct[Moment].Values[1], 0.0);
    EXPECT_NE(a.points[2].IntAct[Deflect].Values[1], 0.0);
}
