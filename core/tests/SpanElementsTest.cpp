#include "core/load/SpanElements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

using namespace SpanElements;

namespace {

const Stiffness kStiff{10000.0, 1.0e8};

// the simple-span end rotations of a uniform load w (kN/m) on every span
RotationTable uniformRotations(const ContinuityInput& in, double w)
{
    RotationTable rot{};
    for (int s = 1; s <= in.numSpans; ++s) {
        const double L = in.lengths[s];
        rot[s] = -w * L * L * L / (24 * kStiff.EI());
        rot[s + 10] = w * L * L * L / (24 * kStiff.EI());
    }
    return rot;
}

// the batched and the single-section actions agree to the last bit, the
// sign of a zero included
void expectSameBits(const Actions& batched, const Actions& one, double x)
{
    EXPECT_EQ(std::bit_cast<std::uint64_t>(batched.M), std::bit_cast<std::uint64_t>(one.M))
        << "M at " << x << ": " << batched.M << " vs " << one.M;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(batched.V), std::bit_cast<std::uint64_t>(one.V))
        << "V at " << x << ": " << batched.V << " vs " << one.V;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(batched.D), std::bit_cast<std::uint64_t>(one.D))
        << "D at " << x << ": " << batched.D << " vs " << one.D;
}

// sections over a span of length L: its ends, even steps, and each of the
// given places with the sections just either side of it
std::vector<double> sectionsAround(double L, std::initializer_list<double> places)
{
    std::vector<double> xs = {0.0, L};
    for (int i = 1; i < 8; ++i)
        xs.push_back(L * i / 8);
    for (double p : places) {
        xs.push_back(p);
        if (p > 0.0)
            xs.push_back(std::nextafter(p, -1.0));
        if (p < L)
            xs.push_back(std::nextafter(p, 2.0 * L));
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
}

// Runs `batched` over xs and over xs less its last one to three sections
// (so the sections are met in full groups of four and in each size of
// group left over), over its first one to three alone, and over xs
// reversed (so each is grouped with other neighbours), comparing each with
// `single` at that section.
template <typename Batched, typename Single>
void expectBatchedMatchesSingle(const std::vector<double>& sorted, Batched batched, Single single)
{
    const std::vector<double> reversed(sorted.rbegin(), sorted.rend());
    for (const std::vector<double>* order : {&sorted, &reversed}) {
        const std::size_t n = order->size();
        for (std::size_t count : {n, n - 1, n - 2, n - 3, std::size_t{1}, std::size_t{2}, std::size_t{3}}) {
            std::vector<Actions> all(count, Actions{-1.0, -1.0, -1.0});
            batched(order->data(), count, all.data());
            for (std::size_t i = 0; i < count; ++i)
                expectSameBits(all[i], single((*order)[i]), (*order)[i]);
        }
    }
}

const SpanKind kAllKinds[] = {SpanKind::Simple, SpanKind::LeftCantilever, SpanKind::RightCantilever};

} // namespace

TEST(SpanElements, UniformLoadAndPointLoadOnASimpleSpan)
{
    RotationTable rot{};
    const double L = 4000, w = 3, P = 10;
    const Actions u = varLDS(SpanKind::Simple, L, 0, L, w, w, L / 2, kStiff, rot, 1, true);
    EXPECT_NEAR(u.M, w * L * L / 8 / 1e6, 1e-12);
    EXPECT_NEAR(u.V, 0.0, 1e-12);
    EXPECT_NEAR(u.D, 5 * w * L * L * L * L / (384 * kStiff.EI()), 1e-12);
    EXPECT_NEAR(rot[1], -w * L * L * L / (24 * kStiff.EI()), 1e-15);
    EXPECT_NEAR(rot[11], w * L * L * L / (24 * kStiff.EI()), 1e-15);

    // a triangular load rising from 0 to w: the left reaction is wL/6
    const Actions t = varLDS(SpanKind::Simple, L, 0, L, 0, w, 0, kStiff, rot, 1, false);
    EXPECT_NEAR(t.V, w * L / 6 / 1000, 1e-12);

    // a stretch is the difference of two loads to the span end
    const Actions part = varLDS(SpanKind::Simple, L, 1000, 3000, w, w, 0, kStiff, rot, 1, false);
    EXPECT_NEAR(part.V, w * 2000 / 2 / 1000, 1e-12);

    rot = {};
    const Actions p = POINTLDS(SpanKind::Simple, L, 1000, 1000, P, 0, kStiff, rot, 1, true);
    EXPECT_NEAR(p.V, P * 3 / 4, 1e-12);
    EXPECT_NEAR(p.M, P * 1000 * 3000 / L / 1000, 1e-12);
    EXPECT_LT(rot[1], 0.0);
    EXPECT_GT(rot[11], 0.0);
}

TEST(SpanElements, VaryingLoadsAtEverySection)
{
    // triangular load rising from 0 to w over a simple span:
    // V = wL/6 - w x^2 / 2L, M = wLx/6 - w x^3 / 6L (largest wL^2 / 9 sqrt 3
    // at L / sqrt 3), D = w x (7L^4 - 10L^2 x^2 + 3x^4) / 360EIL,
    // end rotations -7wL^3 / 360EI and 8wL^3 / 360EI
    const double L = 6000, w = 9, EI = kStiff.EI();
    const double xs[] = {0, 1000, L / std::sqrt(3.0), 3000, 4500, L};
    for (double x : xs) {
        SCOPED_TRACE(x);
        RotationTable rot{};
        const Actions t = varLDS(SpanKind::Simple, L, 0, L, 0, w, x, kStiff, rot, 3, true);
        EXPECT_NEAR(t.V, (w * L / 6 - w * x * x / (2 * L)) / 1000, 1e-12);
        EXPECT_NEAR(t.M, (w * L * x / 6 - w * x * x * x / (6 * L)) / 1e6, 1e-12);
        EXPECT_NEAR(t.D, w * x * (7 * L * L * L * L - 10 * L * L * x * x + 3 * x * x * x * x) / (360 * EI * L),
                    1e-9);
        EXPECT_NEAR(rot[3], -7 * w * L * L * L / (360 * EI), 1e-15);
        EXPECT_NEAR(rot[13], 8 * w * L * L * L / (360 * EI), 1e-15);
        // the same load falling: mirror image
        const Actions f = varLDS(SpanKind::Simple, L, 0, L, w, 0, L - x, kStiff, rot, 3, false);
        EXPECT_NEAR(f.V, -t.V, 1e-12);
        EXPECT_NEAR(f.M, t.M, 1e-12);
        EXPECT_NEAR(f.D, t.D, 1e-9);
    }
    {
        RotationTable rot{};
        EXPECT_NEAR(varLDS(SpanKind::Simple, L, 0, L, 0, w, L / std::sqrt(3.0), kStiff, rot, 1, false).M,
                    w * L * L / (9 * std::sqrt(3.0)) / 1e6, 1e-12);
        // reactions wL/6 and wL/3
        EXPECT_NEAR(varLDS(SpanKind::Simple, L, 0, L, 0, w, L, kStiff, rot, 1, false).V, -w * L / 3 / 1000, 1e-12);
    }

    // uniform w over a..b of a simple span, c = b - a: RA = wc(L - (a + b)/2)/L;
    // sections before, inside and after the load
    const double a = 1500, b = 4000, c = b - a, RA = w * c * (L - (a + b) / 2) / L;
    struct Cut { double x, V, M; };
    const Cut cuts[] = {
        {1000, RA, RA * 1000},
        {3000, RA - w * 1500, RA * 3000 - w * 1500 * 1500 / 2},
        {5000, RA - w * c, RA * 5000 - w * c * (5000 - (a + b) / 2)},
    };
    for (const Cut& k : cuts) {
        SCOPED_TRACE(k.x);
        RotationTable rot{};
        const Actions u = varLDS(SpanKind::Simple, L, a, b, w, w, k.x, kStiff, rot, 1, false);
        EXPECT_NEAR(u.V, k.V / 1000, 1e-12);
        EXPECT_NEAR(u.M, k.M / 1e6, 1e-12);
    }

    // cantilever of length Lc, triangular load largest (w) at the fixed end:
    // free-end deflection wL^4 / 30EI; largest at the free end: 11wL^4 / 120EI
    const double Lc = 2000;
    RotationTable rot{};
    EXPECT_NEAR(varLDS(SpanKind::LeftCantilever, Lc, 0, Lc, 0, w, 0, kStiff, rot, 1, false).D,
                w * Lc * Lc * Lc * Lc / (30 * EI), 1e-9);
    EXPECT_NEAR(varLDS(SpanKind::LeftCantilever, Lc, 0, Lc, w, 0, 0, kStiff, rot, 1, false).D,
                11 * w * Lc * Lc * Lc * Lc / (120 * EI), 1e-9);
    EXPECT_NEAR(varLDS(SpanKind::RightCantilever, Lc, 0, Lc, w, 0, Lc, kStiff, rot, 1, false).D,
                w * Lc * Lc * Lc * Lc / (30 * EI), 1e-9);
    // root shear and moment of the right cantilever: the whole load, -wL^2/6
    const Actions root = varLDS(SpanKind::RightCantilever, Lc, 0, Lc, w, 0, 0, kStiff, rot, 1, false);
    EXPECT_NEAR(root.V, w * Lc / 2 / 1000, 1e-12);
    EXPECT_NEAR(root.M, -w * Lc * Lc / 6 / 1e6, 1e-12);
}

TEST(SpanElements, CantileversAreStillAtTheirFixedEnd)
{
    RotationTable rot{};
    const double L = 2000;
    for (SpanKind kind : {SpanKind::LeftCantilever, SpanKind::RightCantilever}) {
        const double fixed = kind == SpanKind::LeftCantilever ? L : 0.0;
        const double free = L - fixed;
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_NEAR(POINTLDS(kind, L, free, fixed, 4, 0, kStiff, rot, 1, false).D, 0.0, 1e-12);
        EXPECT_NEAR(varLDS(kind, L, 0, L, 3, 1, fixed, kStiff, rot, 1, false).D, 0.0, 1e-12);
        EXPECT_NEAR(POINTLDSMOM(kind, L, 500, fixed, 2, kStiff, rot, 1, false).D, 0.0, 1e-9);
        EXPECT_NEAR(POINTLDS(kind, L, free, free, 4, 0, kStiff, rot, 1, false).D,
                    1000 * 4 * L * L * L / (3 * kStiff.EI()), 1e-12);
        EXPECT_NEAR(varLDS(kind, L, 0, L, 3, 3, free, kStiff, rot, 1, false).D,
                    3 * L * L * L * L / (8 * kStiff.EI()), 1e-12);
    }
}

TEST(SpanElements, PointLoadOnARightCantilever)
{
    // fixed at x = 0, free at L; P at a from the root. Left of the load the
    // shear is P (the section at the load takes its left-hand value), the
    // moment -P (a - x); deflection P x^2 (3a - x) / 6EI up to the load and
    // P a^2 (3x - a) / 6EI beyond it
    const double L = 2000, P = 4, EI = kStiff.EI();
    struct Case { double a, x, V, M, D; };
    const Case cases[] = {
        {1200, 0, P, -P * 1.2, 0.0},
        {1200, 600, P, -P * 0.6, 1000 * P * 600 * 600 * (3 * 1200 - 600) / (6 * EI)},
        {1200, 1200, P, 0.0, 1000 * P * 1200 * 1200 * 1200 / (3 * EI)},
        {1200, 1600, 0.0, 0.0, 1000 * P * 1200 * 1200 * (3 * 1600 - 1200) / (6 * EI)},
        // a load over the root: all of it at the root, nothing beyond
        {0, 0, P, 0.0, 0.0},
        {0, 1000, 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "a " << c.a << " x " << c.x);
        RotationTable rot{};
        const Actions r = POINTLDS(SpanKind::RightCantilever, L, c.a, c.x, P, 0, kStiff, rot, 2, c.x == 0);
        EXPECT_NEAR(r.V, c.V, 1e-12);
        EXPECT_NEAR(r.M, c.M, 1e-12);
        EXPECT_NEAR(r.D, c.D, 1e-9 * std::max(1.0, std::abs(c.D)));
    }
}

TEST(SpanElements, SupportMomentsOfEqualSpansAreExactForAnyLoad)
{
    // equal spans under a uniform load: the textbook coefficients of w L^2
    struct Case {
        int spans;
        double w;
        std::vector<double> coefficients; // supports 2..n
    };
    const Case cases[] = {
        {2, 10, {1.0 / 8}},
        {3, 10, {1.0 / 10, 1.0 / 10}},
        {4, 10, {3.0 / 28, 2.0 / 28, 3.0 / 28}},
        {5, 10, {4.0 / 38, 3.0 / 38, 3.0 / 38, 4.0 / 38}},
        // a light load is as exact as a heavy one
        {4, 0.002, {3.0 / 28, 2.0 / 28, 3.0 / 28}},
        {9, 1e-6, {}},
    };
    const double L = 4000;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spans << " spans, w " << c.w);
        ContinuityInput in;
        in.numSpans = c.spans;
        for (int s = 1; s <= c.spans; ++s)
            in.lengths[s] = L;
        std::array<double, kMaxSpans + 2> M{};
        ASSERT_TRUE(solveSupportMoments(in, uniformRotations(in, c.w), kStiff, M));
        EXPECT_EQ(M[1], 0.0);
        EXPECT_EQ(M[c.spans + 1], 0.0);
        for (std::size_t i = 0; i < c.coefficients.size(); ++i)
            EXPECT_NEAR(M[static_cast<int>(i) + 2], c.coefficients[i] * c.w * L * L / 1e6,
                        1e-12 * c.w * L * L / 1e6);
        // symmetry of every member
        for (int s = 2; s <= c.spans; ++s)
            EXPECT_NEAR(M[s], M[c.spans + 2 - s], 1e-12 * c.w * L * L / 1e6);
    }
}

TEST(SpanElements, SupportMomentsSatisfyEveryThreeMomentEquation)
{
    // unequal spans, with and without given cantilever roots
    struct Case {
        int spans;
        int fixedSupport; // 0: none
        double given;     // kNm at the fixed support
    };
    const Case cases[] = {{5, 0, 0.0}, {9, 0, 0.0}, {4, 2, -3.5}, {4, 4, 2.0}, {6, 6, -0.004}, {3, 2, 7.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spans << " spans, support " << c.fixedSupport << " given");
        ContinuityInput in;
        in.numSpans = c.spans;
        for (int s = 1; s <= c.spans; ++s)
            in.lengths[s] = 1800 + 700 * ((s * 5) % 7);
        std::array<double, kMaxSpans + 2> M{};
        if (c.fixedSupport) {
            in.fixed[c.fixedSupport] = true;
            M[c.fixedSupport] = c.given;
        }
        RotationTable rot = uniformRotations(in, 3);
        rot[1] *= 2.5; // an uneven load
        ASSERT_TRUE(solveSupportMoments(in, rot, kStiff, M));
        if (c.fixedSupport) {
            EXPECT_EQ(M[c.fixedSupport], c.given);
        }
        for (int k = 2; k <= c.spans; ++k) {
            if (k == c.fixedSupport)
                continue;
            const double L1 = in.lengths[k - 1], L2 = in.lengths[k];
            const double lhs = 1e6 * (M[k - 1] * L1 + 2 * M[k] * (L1 + L2) + M[k + 1] * L2);
            const double rhs = 6 * kStiff.EI() * (rot[k - 1 + 10] - rot[k]);
            EXPECT_NEAR(lhs, rhs, 1e-12 * std::abs(6 * kStiff.EI() * rot[k - 1 + 10]) * 4);
        }
    }
}

TEST(SpanElements, SupportMomentsFromNonFiniteRotationsFail)
{
    ContinuityInput three;
    three.numSpans = 3;
    three.lengths[1] = three.lengths[2] = three.lengths[3] = 4000;
    RotationTable bad{};
    bad[11] = std::numeric_limits<double>::quiet_NaN();
    std::array<double, kMaxSpans + 2> M{};
    EXPECT_FALSE(solveSupportMoments(three, bad, kStiff, M));
    bad[11] = std::numeric_limits<double>::infinity();
    M = {};
    EXPECT_FALSE(solveSupportMoments(three, bad, kStiff, M));
}

TEST(SpanElements, StretchOverAWholeSpanAtOnceMatchesSectionBySection)
{
    const double L = 3600;
    // odd in number, so both the paired sections and the last one are met
    const std::vector<double> xs = {0, 450, 900, 1200, 1800, 2400, 2999.5, 3300, L};
    struct Stretch {
        double x1, x2, w1, w2;
    };
    const Stretch stretches[] = {
        {0, L, 2.5, 2.5}, {900, 2400, 1, 4}, {0, 1200, 3, 0}, {1800, L, -1.5, 2}, {1200, 1200, 1, 1},
    };
    for (SpanKind kind : {SpanKind::Simple, SpanKind::LeftCantilever, SpanKind::RightCantilever}) {
        for (const Stretch& st : stretches) {
            SCOPED_TRACE(testing::Message() << int(kind) << " " << st.x1 << ".." << st.x2);
            std::vector<Actions> all(xs.size());
            varLDSAt(kind, L, st.x1, st.x2, st.w1, st.w2, xs.data(), xs.size(), kStiff, all.data());
            for (std::size_t i = 0; i < xs.size(); ++i) {
                RotationTable rot{};
                const Actions one = varLDS(kind, L, st.x1, st.x2, st.w1, st.w2, xs[i], kStiff, rot, 1, false);
                expectSameBits(all[i], one, xs[i]);
            }
        }
    }
}

TEST(SpanElements, PointLoadsAtManySectionsMatchSectionBySection)
{
    struct Case {
        double L, a, P;
    };
    const Case cases[] = {
        {3600, 0, 10},        // over the span start
        {3600, 1337.25, 10},  // inside
        {3600, 1800, -4.5},   // mid span, upward
        {3600, 3600, 10},     // over the span end
        {2000, 450, 7.75},    // a short span, as a cantilever
        {4812.5, 4000.1, 0.3},
        {3600, 1200, 0.0},    // no load: nothing anywhere
    };
    for (SpanKind kind : kAllKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << int(kind) << " L " << c.L << " a " << c.a << " P " << c.P);
            expectBatchedMatchesSingle(
                sectionsAround(c.L, {c.a}),
                [&](const double* xs, std::size_t n, Actions* out) {
                    POINTLDSAt(kind, c.L, c.a, xs, n, c.P, kStiff, out);
                },
                [&](double x) {
                    RotationTable rot{};
                    return POINTLDS(kind, c.L, c.a, x, c.P, 0.0, kStiff, rot, 1, false);
                });
        }
    }
}

TEST(SpanElements, AppliedMomentsAtManySectionsMatchSectionBySection)
{
    struct Case {
        double L, b, M0;
    };
    const Case cases[] = {
        {3600, 0, 2.5},     {3600, 977.5, 2.5}, {3600, 1800, -1.25}, {3600, 3600, 2.5},
        {2000, 1500, -0.4}, {4812.5, 12.5, 9}, {3600, 1200, 0.0},
    };
    for (SpanKind kind : kAllKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << int(kind) << " L " << c.L << " b " << c.b << " M0 " << c.M0);
            expectBatchedMatchesSingle(
                sectionsAround(c.L, {c.b}),
                [&](const double* xs, std::size_t n, Actions* out) {
                    POINTLDSMOMAt(kind, c.L, c.b, xs, n, c.M0, kStiff, out);
                },
                [&](double x) {
                    RotationTable rot{};
                    return POINTLDSMOM(kind, c.L, c.b, x, c.M0, kStiff, rot, 1, false);
                });
        }
    }
}

TEST(SpanElements, StretchesAtManySectionsMatchSectionBySection)
{
    struct Case {
        double L, x1, x2, w1, w2;
    };
    const Case cases[] = {
        {3600, 0, 3600, 2.5, 2.5},      // the whole span
        {3600, 900, 2400, 1, 4},        // inside, rising
        {3600, 0, 1200, 3, 0},          // from the start, falling to nothing
        {3600, 1800, 3600, -1.5, 2},    // to the end, changing sign
        {3600, 1200, 1200, 1, 1},       // no length
        {3600, 2000, 2100, 0, 0},       // no load: the zeros keep their signs
        {3600, 900, 2700, 0, -0.0},     // no load, falling to the other zero
        {3600, 300, 3300, 0, 5},        // rising from nothing
        {2000, 1999.5, 2000, 6, 6},     // a sliver at the end
        {4812.5, 0, 0.25, 6, 6},        // a sliver at the start
        {4812.5, 1234.5, 4000.75, -2, -3},
    };
    for (SpanKind kind : kAllKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << int(kind) << " L " << c.L << " " << c.x1 << ".." << c.x2);
            expectBatchedMatchesSingle(
                sectionsAround(c.L, {c.x1, c.x2}),
                [&](const double* xs, std::size_t n, Actions* out) {
                    varLDSAt(kind, c.L, c.x1, c.x2, c.w1, c.w2, xs, n, kStiff, out);
                },
                [&](double x) {
                    RotationTable rot{};
                    return varLDS(kind, c.L, c.x1, c.x2, c.w1, c.w2, x, kStiff, rot, 1, false);
                });
        }
    }
}

TEST(SpanElements, LevelStretchesAtManySectionsMatchSectionBySection)
{
    // level loads leave out their rising terms when four sections are
    // worked at once; stretches inside the span, at its ends, reaching past
    // them, of no load or of no stiffness, at sections that include -0
    struct Case {
        double L, x1, x2, w;
        Stiffness k;
    };
    const Stiffness none{0.0, 0.0};
    const Case cases[] = {
        {3600, 0, 3600, 2.5, kStiff},        // the whole span
        {3600, 600, 2600, 1.25, kStiff},     // inside
        {3600, 0, 1400, 2.75, kStiff},       // from the start
        {3600, 2400, 3600, -0.75, kStiff},   // to the end, upward
        {3600, -500, 4100, 3, kStiff},       // past both ends
        {3600, -500, 1000, 3, kStiff},       // from before the start
        {3600, 3000, 5000, 3, kStiff},       // on past the end
        {3600, 0, 3600, 0.0, kStiff},        // no load
        {3600, 900, 2700, -0.0, kStiff},     // no load, the other zero
        {3600, 1e-300, 3600, 4, kStiff},     // a start just short of +0
        {3600, 1200, 2400, 2, none},         // no stiffness: not finite
        {4812.5, 1234.5, 4000.75, 1e-310, kStiff}, // a load too small to show
    };
    for (SpanKind kind : kAllKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << int(kind) << " L " << c.L << " " << c.x1 << ".." << c.x2
                                            << " w " << c.w << " E " << c.k.E);
            std::vector<double> xs = sectionsAround(c.L, {std::max(c.x1, 0.0), std::min(c.x2, c.L)});
            xs.insert(xs.begin(), -0.0);
            expectBatchedMatchesSingle(
                xs,
                [&](const double* at, std::size_t n, Actions* out) {
                    varLDSAt(kind, c.L, c.x1, c.x2, c.w, c.w, at, n, c.k, out);
                },
                [&](double x) {
                    RotationTable rot{};
                    return varLDS(kind, c.L, c.x1, c.x2, c.w, c.w, x, c.k, rot, 1, false);
                });
        }
    }
}

TEST(SpanElements, BatchedFormsTurnTheSpanEndsAsTheStartSectionDoes)
{
    // the forms that also take the rotations leave the table as the
    // one-section forms at the span start leave it, and give the same
    // actions everywhere
    struct Case {
        int load; // 0 a point load, 1 an applied moment, 2 a stretch
        double L, a, b, w1, w2;
        int spanNo;
    };
    const Case cases[] = {
        {0, 3600, 1337.25, 0, 10, 0, 2},  {0, 3600, 0, 0, -4.5, 0, 9},   {0, 3600, 1200, 0, 0.0, 0, 3},
        {0, 2000, 450, 0, 7.75, 0, 0},    {1, 3600, 977.5, 0, 2.5, 0, 1}, {1, 4812.5, 4812.5, 0, -1.25, 0, 5},
        {1, 3600, 1200, 0, 0.0, 0, 4},    {1, 3600, 1200, 0, 3.0, 0, 10}, {2, 3600, 0, 3600, 2.5, 2.5, 1},
        {2, 3600, 900, 2400, 1, 4, 7},    {2, 3600, 1800, 3600, -1.5, 2, 2}, {2, 3600, 1200, 1200, 1, 1, 3},
        {2, 4812.5, -100, 5000, 3, 3, 9}, {2, 3600, 0, 3600, 2.5, 2.5, 0},
    };
    for (SpanKind kind : kAllKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << int(kind) << " load " << c.load << " L " << c.L << " a "
                                            << c.a << " span " << c.spanNo);
            std::vector<double> xs = sectionsAround(c.L, {c.a, c.b});
            RotationTable batchedRot{}, singleRot{};
            for (std::size_t i = 0; i < batchedRot.size(); ++i)
                batchedRot[i] = singleRot[i] = 0.125 * static_cast<double>(i) - 1.0;
            std::vector<double> M(xs.size(), -1.0), V(xs.size(), -1.0), D(xs.size(), -1.0);
            const ActionLists lists{M.data(), V.data(), D.data()};
            if (c.load == 0)
                POINTLDSAt(kind, c.L, c.a, xs.data(), xs.size(), c.w1, kStiff, lists, batchedRot, c.spanNo);
            else if (c.load == 1)
                POINTLDSMOMAt(kind, c.L, c.a, xs.data(), xs.size(), c.w1, kStiff, lists, batchedRot, c.spanNo);
            else
                varLDSAt(kind, c.L, c.a, c.b, c.w1, c.w2, xs.data(), xs.size(), kStiff, lists, batchedRot, c.spanNo);
            for (std::size_t i = 0; i < xs.size(); ++i) {
                RotationTable unused{};
                RotationTable& rot = i == 0 ? singleRot : unused;
                const bool atStart = i == 0;
                Actions one;
                if (c.load == 0)
                    one = POINTLDS(kind, c.L, c.a, xs[i], c.w1, 0.0, kStiff, rot, c.spanNo, atStart);
                else if (c.load == 1)
                    one = POINTLDSMOM(kind, c.L, c.a, xs[i], c.w1, kStiff, rot, c.spanNo, atStart);
                else
                    one = varLDS(kind, c.L, c.a, c.b, c.w1, c.w2, xs[i], kStiff, rot, c.spanNo, atStart);
                expectSameBits({M[i], V[i], D[i]}, one, xs[i]);
            }
            for (std::size_t i = 0; i < batchedRot.size(); ++i)
                EXPECT_EQ(std::bit_cast<std::uint64_t>(batchedRot[i]), std::bit_cast<std::uint64_t>(singleRot[i]))
                    << "rotation " << i << ": " << batchedRot[i] << " vs " << singleRot[i];
            // a simple span's far end turns under every load here but the
            // ones of nothing
            if (kind == SpanKind::Simple && c.spanNo >= 1 && c.spanNo <= kMaxSpans && c.w1 != 0.0 && c.a != c.b) {
                EXPECT_NE(batchedRot[static_cast<std::size_t>(c.spanNo) + 10], 0.125 * (c.spanNo + 10) - 1.0);
            }
        }
    }
}

TEST(SpanElements, ListFormsGiveWhatTheBatchedFormsGive)
{
    // every count of sections, so fewer than four, whole quads and the
    // last one to three after them are all met; the lists are written no
    // further than the sections given
    struct Case {
        int load; // 0 a point load, 1 an applied moment, 2 a stretch
        double L, a, b, w1, w2;
    };
    const Case cases[] = {
        {0, 3600, 1337.25, 0, 10, 0},  {0, 3600, 0, 0, -4.5, 0},      {0, 3600, 1200, 0, 0.0, 0},
        {1, 3600, 977.5, 0, 2.5, 0},   {1, 4812.5, 4812.5, 0, -1.25, 0}, {1, 3600, 1200, 0, 0.0, 0},
        {2, 3600, 0, 3600, 2.5, 2.5},  {2, 3600, 900, 2400, 1, 4},    {2, 3600, 1800, 3600, -1.5, 2},
        {2, 3600, 1200, 1200, 1, 1},   {2, 4812.5, -100, 5000, 3, 3}, {2, 3600, 900, 2700, 0, -0.0},
    };
    for (SpanKind kind : kAllKinds) {
        for (const Case& c : cases) {
            std::vector<double> xs = sectionsAround(c.L, {c.a, c.b});
            xs.insert(xs.begin(), -0.0);
            for (std::size_t count = 0; count <= xs.size(); ++count) {
                SCOPED_TRACE(testing::Message() << "kind " << int(kind) << " load " << c.load << " L " << c.L
                                                << " a " << c.a << " count " << count);
                // the turns as the one-section form at the span start gives
                // them, whatever the sections worked
                RotationTable batchedRot{}, listRot{};
                for (std::size_t i = 0; i < batchedRot.size(); ++i)
                    batchedRot[i] = listRot[i] = 0.125 * static_cast<double>(i) - 1.0;
                std::vector<Actions> all(count);
                const std::size_t room = count + 4;
                std::vector<double> M(room, -1.0), V(room, -1.0), D(room, -1.0);
                const ActionLists lists{M.data(), V.data(), D.data()};
                if (c.load == 0) {
                    POINTLDS(kind, c.L, c.a, 0.0, c.w1, 0.0, kStiff, batchedRot, 2, true);
                    POINTLDSAt(kind, c.L, c.a, xs.data(), count, c.w1, kStiff, all.data());
                    POINTLDSAt(kind, c.L, c.a, xs.data(), count, c.w1, kStiff, lists, listRot, 2);
                } else if (c.load == 1) {
                    POINTLDSMOM(kind, c.L, c.a, 0.0, c.w1, kStiff, batchedRot, 2, true);
                    POINTLDSMOMAt(kind, c.L, c.a, xs.data(), count, c.w1, kStiff, all.data());
                    POINTLDSMOMAt(kind, c.L, c.a, xs.data(), count, c.w1, kStiff, lists, listRot, 2);
                } else {
                    varLDS(kind, c.L, c.a, c.b, c.w1, c.w2, 0.0, kStiff, batchedRot, 2, true);
                    varLDSAt(kind, c.L, c.a, c.b, c.w1, c.w2, xs.data(), count, kStiff, all.data());
                    varLDSAt(kind, c.L, c.a, c.b, c.w1, c.w2, xs.data(), count, kStiff, lists, listRot, 2);
                }
                for (std::size_t i = 0; i < count; ++i)
                    expectSameBits({M[i], V[i], D[i]}, all[i], xs[i]);
                for (std::size_t i = count; i < room; ++i) {
                    EXPECT_EQ(M[i], -1.0);
                    EXPECT_EQ(V[i], -1.0);
                    EXPECT_EQ(D[i], -1.0);
                }
                for (std::size_t i = 0; i < batchedRot.size(); ++i)
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(listRot[i]), std::bit_cast<std::uint64_t>(batchedRot[i]))
                        << "rotation " << i;
            }
        }
    }
}
