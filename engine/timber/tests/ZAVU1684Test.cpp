/*
 * Compares the floor formulae with closed forms worked out again in each test: stiffness, crossing
 * members, load distribution factors, and static and dynamic response. Good input must leave the
 * halt flag false. Bad input is tried with a ScriptedPrompts object in place, which collects the
 * message so that its text or number can be checked beside the flag.
 */
#include "engine/timber/ZAVU1684.h"

#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ZAVU1684;

namespace {

// The tolerance is relative, with a floor of 1e-12 so that an expected value of zero can still be
// compared.
void expectRel(double actual, double expected, double rel = 1e-9)
{
    EXPECT_NEAR(actual, expected, std::max(std::abs(expected) * rel, 1e-12));
}

// Slots count from 1: slope, intercept, number of crossing members, lower bound and upper bound. A
// number of 0 has the function work it out from span and spacing.
DistCoefficients coefficients(double a, double b, double n, double lo, double hi)
{
    DistCoefficients v;
    v[1] = a;
    v[2] = b;
    v[3] = n;
    v[4] = lo;
    v[5] = hi;
    return v;
}

} // namespace

TEST(FloorFormulae, StiffnessAndCrossingMembers)
{
    bool halt = false;
    expectRel(GetKstiff(halt, 4000, 1.2e8, 10000), 10000 * 1.2e8 / std::pow(4000.0, 3));
    // 3600 / 450 makes 8 bays with 7 members between them; 1000 / 900 makes a single bay and so
    // none.
    EXPECT_EQ(CalcNumCrossingMembers(3600, 450), 7);
    EXPECT_EQ(CalcNumCrossingMembers(1000, 900), 0);
    VariablesArray vars;
    // A small number is taken as metres, so 0.45 becomes 450 mm, while 600 is already in
    // millimetres.
    EXPECT_EQ(GetCrossingMemSpacing(QStringLiteral("0.45"), vars), 450);
    EXPECT_EQ(GetCrossingMemSpacing(QStringLiteral("600"), vars), 600);
    EXPECT_FALSE(halt);
    ScriptedPrompts prompts;
    EXPECT_EQ(GetKstiff(halt, 0, 1.2e8, 10000), 0.0);
    EXPECT_TRUE(halt);
    EXPECT_EQ(prompts.texts().value(0), QStringLiteral("Member Length=0 when calculating KStiff in 1684.\nCalculation Process Halted"));
}

TEST(FloorFormulae, DistributionFactors)
{
    const double kb = 500, kc = 20;
    VariablesArray vars;
    vars[spn] = 3600;
    // partial picks the function under test; zavu picks the logarithmic expression with the
    // coefficients in V instead of the formula text.
    struct Case {
        const char* name; bool partial; bool zavu; double span; DistCoefficients V; const char* formula;
        double expected;
    };
    // With kb / kc = 25 the cantilever gives 0.38, below its lower bound of 0.5, which shows that
    // the bound is ignored. With 7 members the second case gives 0.37 and the third 0.06, raised
    // to 0.6. The concentrated factor leaves a formula's 0.55 alone and cuts 1.3 to 1, whereas the
    // partial factor lifts 0.55 to 0.6.
    const Case cases[] = {
        // a cantilever: min(1, A log10(kb / kc) + B) with no bounds
        {"cantilever", false, true, -900, coefficients(0.2, 0.1, 0, 0.5, 0.9), "", std::min(1.0, 0.2 * std::log10(kb / kc) + 0.1)},
        {"span, crossing members worked out", false, true, 3600, coefficients(0.3, 0.2, 0, 0.1, 0.95), "",
         std::min(0.95, std::max(0.1, 0.3 * std::log10(kb / (7 * kc)) + 0.2))},
        {"span, bounded below", false, true, 3600, coefficients(0.1, 0.0, 7, 0.6, 0.95), "", 0.6},
        {"span by formula", false, false, 3600, coefficients(0, 0, 7, 0.6, 0.95), "0.55", 0.55},
        {"span by formula above 1", false, false, 3600, coefficients(0, 0, 7, 0.6, 0.95), "1.3", 1.0},
        {"partial, formula bounded", true, false, 3600, coefficients(0, 0, 7, 0.6, 0.95), "0.55", 0.6},
        {"partial, crossing spacing beyond two thirds", true, true, 3600, coefficients(0.3, 0.2, 0, 0.0, 2.0), "",
         0.3 * std::log10(kb / kc) + 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCalcLoadReduct rec;
        DistCoefficients V = c.V;
        bool halt = false;
        // The spacing depends on the case name, so renaming that case changes its input. 2500
        // exceeds two thirds of 3600, which is 2400, and the member count then drops out of the
        // expected value.
        const double spacing = std::string(c.name).find("two thirds") != std::string::npos ? 2500 : 450;
        const double f = c.partial
            ? GetPartialLoadDistFactor(rec, c.zavu, c.span, halt, vars, V, QString::fromLatin1(c.formula), spacing, kc, kb, 600)
            : GetConcLoadDistFactor(rec, c.zavu, c.span, halt, vars, V, QString::fromLatin1(c.formula), spacing, kc, kb, 600);
        EXPECT_FALSE(halt);
        expectRel(f, c.expected);
    }
    // a formula that gives nothing: the concentrated factor shows the error, the partial one halts
    ScriptedPrompts prompts;
    TCalcLoadReduct rec;
    DistCoefficients V = coefficients(0, 0, 7, 0.6, 0.95);
    bool halt = false;
    EXPECT_EQ(GetConcLoadDistFactor(rec, false, 3600, halt, vars, V, QStringLiteral("(("), 450, kc, kb, 600), 1.0);
    EXPECT_FALSE(halt);
    // Counted before the partial call, so the one message belongs to the concentrated factor.
    EXPECT_EQ(prompts.texts().size(), 1);
    EXPECT_EQ(GetPartialLoadDistFactor(rec, false, 3600, halt, vars, V, QStringLiteral("(("), 450, kc, kb, 600), 1.0);
    EXPECT_TRUE(halt);
}

TEST(FloorFormulae, StaticResponseToAOneKilonewtonLoad)
{
    struct Case { double span; bool european; double allowable; };
    // 4000 is under the span limit of 4200 and takes the fixed 1.8; 4500 is over it and takes the
    // formula, about 1.68. The last case has a limit of 9999 and so stays with its fixed 2.0.
    const Case cases[] = {{4000, true, 1.8}, {4500, true, 8.77 / std::pow(4.5, 1.1)}, {4500, false, 2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.span);
        StaticResponseInput in;
        in.Span = c.span;
        in.CrossSpacing = 450;
        in.CrossWidth = 1000;
        in.CrossThickness = 19;
        in.CrossE = 8000;
        in.MemberSpacing = 450;
        in.I = 45.0 * 240 * 240 * 240 / 12;
        in.E = 10000;
        in.FormulaValue = (c.european ? 8.77 : 6.6) / std::pow(c.span / 1000, 1.1);
        in.FixedValue = c.european ? 1.8 : 2.0;
        in.SpanLimit = c.european ? 4200 : 9999;
        const double kc = 8000 * 1000 * std::pow(19.0, 3) / (12 * std::pow(450.0, 3));
        const double kb = in.E * in.I / std::pow(c.span, 3);
        // Bays are rounded before one is taken off: 4000 / 450 = 8.9 gives 9 bays and 8 members.
        const int n = int(std::lround(c.span / 450)) - 1;
        const double kd = std::min(std::max(0.88 - 0.34 * std::log10(n * kc / kb + 0.44), 0.2), 1.0);
        // Midspan deflection P L^3 / (48 E I) for P = 1000 N, reduced by the share kd. At 4000
        // this is 2.57 x 0.302 = 0.78 mm, a ratio of 0.43 to the allowable 1.8.
        const double deflection = 1000 * std::pow(c.span, 3) * kd / (in.E * in.I * 48);
        bool halt = false;
        double got = 0.0;
        expectRel(GetStaticLoadResponse(in, halt, got), deflection / c.allowable);
        expectRel(got, deflection);
        // The constants go in as upper bound, lower bound, inner term, slope and intercept, the
        // reverse of how kd reads above.
        expectRel(GetSR_Kd(n, halt, 1, 0.2, 0.44, 0.34, 0.88, kb, kc), kd);
    }
}

TEST(FloorFormulae, DynamicResponseFromFrequencyAndImpactVelocity)
{
    // words: check, use given f, mass value, floor width, given f, v coefficients 6 and 7,
    // v constant, frequency limit, criterion constants, static check
    const QString factors = QStringLiteral("1 0 0.4 3 0 0.4 0.6 40 20 -0.0096 0.18 1.2 1");
    const double L = 4200, s = 450, I = 45.0 * 240 * 240 * 240 / 12, E = 10000, tc = 19, Ec = 8000;
    const double Ky = Ec * tc * tc * tc / 12, Kx = E * I / s;
    const double Lm = 4.2, mass = 98 * 0.4, B = 3, r = Lm / B;
    // Lengths are in metres here but the stiffnesses in N mm, hence the division by 1000. The
    // result is about 15.5.
    const double f1 = 1.570796327 * std::sqrt(Kx / (std::pow(Lm, 4) * mass) / 1000) * std::sqrt(Ky * (2 * r * r + std::pow(r, 4)) / Kx + 1);
    const double t = 20 / f1, u = Ky / Kx;
    // The bracket reduces to (t^2 - 1) / u, which is positive just when f1 is below 20; the
    // assertion below guards this.
    const double N = std::pow((t * t + u - 1) / u - 1, 0.25) * (B / Lm);
    const double v = 4000 * (0.4 + 0.6 * N) / (40 + Lm * mass * B);
    const double expected = std::log10(v) / (f1 * 0.18 * 1.2 / 100 - 0.0096);
    double gv = 0, gt = 0, gN = 0, gf1 = 0;
    bool halt = false;
    ASSERT_LT(f1, 20.0);
    expectRel(GetBeamDynamicsRatio(int(L), factors, gv, halt, gt, gN, gf1, tc, Ec, s, I, E), expected);
    expectRel(gf1, f1);
    expectRel(gv, v);
    expectRel(gN, N);
    // above the frequency limit: no impact check
    const QString low = QStringLiteral("1 0 0.4 3 0 0.4 0.6 40 8 -0.0096 0.18 1.2 1");
    EXPECT_EQ(GetBeamDynamicsRatio(int(L), low, gv, halt, gt, gN, gf1, tc, Ec, s, I, E), 0.0);
    // gv still held the velocity from the first call, so this also shows that it is reset.
    EXPECT_EQ(gv, 0.0);
    EXPECT_FALSE(halt);
    ScriptedPrompts prompts;
    // A spacing of 0 would be the divisor of Kx.
    GetBeamDynamicsRatio(int(L), factors, gv, halt, gt, gN, gf1, tc, Ec, 0, I, E);
    EXPECT_TRUE(halt);
    EXPECT_EQ(prompts.texts().value(0), QStringLiteral("Spacing=0 when calculating DR_Kx in 1684.\nCalculation Process Halted"));
}
