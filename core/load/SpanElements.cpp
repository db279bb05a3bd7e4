#include "core/load/SpanElements.h"

#include "core/load/QuadLanes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <type_traits>

namespace SpanElements {

namespace {

// Point load on a left cantilever of length L (free end at 0, fixed at L).
Actions pointOnLeftCantilever(double L, double a, double x, double P, const Stiffness& k)
{
    Actions r;
    const double c = L - a;
    if (x > a) {
        const double u = x - a;
        r.V = -P;
        r.M = -P * u / 1000.0;
        r.D = 1000.0 * P * (u * u * u + c * c * (2.0 * c - 3.0 * u)) / k.EI6();
    } else {
        r.D = 1000.0 * P * c * c * (3.0 * (L - x) - c) / k.EI6();
    }
    return r;
}

// Four sections worked side by side: each lane computes as the plain
// expression does for its section. Quads are passed by reference and
// given back through references, so no function's interface holds one,
// which would differ between processors with and without 256-bit vectors.
typedef long QuadMask __attribute__((vector_size(32)));

#define SPAN_LANES inline __attribute__((always_inline))

SPAN_LANES void positivePart(double v, double& out)
{
    out = std::max(v, 0.0);
}

SPAN_LANES void positivePart(const Quad& v, Quad& out)
{
    const Quad zero = {0.0, 0.0, 0.0, 0.0};
    out = v < zero ? zero : v; // as std::max(v, 0.0) in each lane
}

template <typename T>
struct ActionsOf {
    T M, V, D;
};

// a value in every lane: Splat<T>(v).v
template <typename T>
struct Splat {
    T v;
    SPAN_LANES explicit Splat(double x)
    {
        if constexpr (std::is_same_v<T, Quad>)
            v = Quad{x, x, x, x};
        else
            v = x;
    }
};

// whether every lane holds: the halves taken together, then the lanes
SPAN_LANES bool all(const QuadMask& m)
{
    typedef long PairMask __attribute__((vector_size(16)));
    const PairMask both = __builtin_shufflevector(m, m, 0, 1) & __builtin_shufflevector(m, m, 2, 3);
    return (both[0] & both[1]) != 0;
}

// whether every lane is +0 or positive and finite (not -0, an infinity or
// not a number): +0 times such a length, or any power of it, is +0, and
// taking +0 off leaves a value as it is
SPAN_LANES bool plainLengths(const Quad& o)
{
    const QuadMask bits = reinterpret_cast<QuadMask>(o);
    constexpr long infinite = std::bit_cast<long>(std::numeric_limits<double>::infinity());
    return all((bits >= 0) & (bits < infinite));
}

// num / den. A zero num over a positive den (an infinite one too) is num
// itself, its sign included, which spares the division: the terms of a
// level load, or of no length, that the load's constants take.
double over(double num, double den)
{
    return num == 0.0 && den > 0.0 ? num : num / den;
}

// Distributed load from x1 to the span end, w1 at x1 rising by Dw over the
// loaded length c = L - x1. Simple span, or a left cantilever fixed at L.
// What does not depend on the section is worked once; the right end's
// rotation, which no section needs, only when asked for.
struct ToSpanEnd {
    bool none = true; // nothing loaded: every action 0
    // the load does not rise (Dw is +0) and the divisors of its rising
    // terms are positive: those terms are +0 at any plain length past x1
    bool level = false;
    double x1 = 0.0, w1 = 0.0, Dw = 0.0, R = 0.0;
    double rotLeft = 0.0, rotRight = 0.0, constant = 0.0;
    double twoC = 0.0, sixC = 0.0, sixEI = 0.0, twentyFourEI = 0.0, hundredTwentyEIc = 0.0;
    // the load's terms at a section short of x1, where the loaded length
    // past the section is +0: the shear, and what the moment and the
    // deflection take off
    double shearBefore = 0.0, momentBefore1 = 0.0, momentBefore2 = 0.0;
    double deflectionBefore1 = 0.0, deflectionBefore2 = 0.0;

    // quads: whether the sections are worked four at a time, which alone
    // take the terms short of x1 and look whether the load is level
    ToSpanEnd(bool cantilever, double L, double x1_, double w1_, double Dw_, const Stiffness& k,
              bool rightEnd, bool quads)
    {
        const double c = L - x1_;
        if (c <= 0.0)
            return;
        none = false;
        x1 = x1_;
        w1 = w1_;
        Dw = Dw_;
        const double EI = k.EI();
        R = cantilever ? 0.0 : w1 * c * c / (2.0 * L) + over(Dw * c * c, 6.0 * L);
        if (cantilever) {
            // the free-end rotation and the constant that keeps the fixed end still
            rotLeft = w1 * c * c * c / (6.0 * EI) + over(Dw * c * c * c, 24.0 * EI);
            rotRight = 0.0;
            constant = w1 * c * c * c * (x1 + 3.0 * L) / (24.0 * EI)
                + over(Dw * c * c * c * (x1 + 4.0 * L), 120.0 * EI);
        } else {
            rotLeft = -w1 * c * c * (L * L + 2.0 * x1 * L - x1 * x1) / (24.0 * EI * L)
                - over(Dw * c * c * (7.0 * L * L + 6.0 * x1 * L - 3.0 * x1 * x1), 360.0 * EI * L);
            if (rightEnd) {
                const double q = L * L - x1 * x1;
                rotRight = w1 * q * q / (24.0 * EI * L)
                    + over(Dw * c * c * (3.0 * x1 * x1 + 8.0 * L * L + 9.0 * L * x1), 360.0 * EI * L);
            }
        }
        twoC = 2.0 * c;
        sixC = 6.0 * c;
        sixEI = 6.0 * EI;
        twentyFourEI = 24.0 * EI;
        hundredTwentyEIc = 120.0 * EI * c;
        if (!quads)
            return;
        const double o = 0.0, o2 = o * o;
        shearBefore = (R - w1 * o - over(Dw * o2, twoC)) / 1000.0;
        momentBefore1 = w1 * o2 / 2.0;
        momentBefore2 = over(Dw * o2 * o, sixC);
        deflectionBefore1 = over(w1 * o2 * o2, twentyFourEI);
        deflectionBefore2 = over(Dw * o2 * o2 * o, hundredTwentyEIc);
        level = Dw == 0.0 && !std::signbit(Dw) && twoC > 0.0 && sixC > 0.0 && hundredTwentyEIc > 0.0;
    }

    // the actions at the section x (a double, or a Quad of four sections)
    template <typename T>
    SPAN_LANES ActionsOf<T> at(const T& x) const
    {
        if (none)
            return {x - x, x - x, x - x}; // 0 throughout
        if constexpr (std::is_same_v<T, Quad>) {
            // all sections short of the load: the terms of the load itself
            // are the ones worked once, which spares four divisions in six
            if (all(x - x1 < Quad{})) {
                ActionsOf<T> r;
                r.V = Splat<T>(shearBefore).v;
                r.M = (R * x - momentBefore1 - momentBefore2) / 1.0e6;
                r.D = -(x * rotLeft + R * x * x * x / sixEI - deflectionBefore1 - deflectionBefore2) + constant;
                return r;
            }
            // a level load leaves out its rising terms, +0 each, which spares
            // three divisions in seven
            T o;
            positivePart(x - x1, o);
            if (level && plainLengths(o)) {
                const T o2 = o * o;
                ActionsOf<T> r;
                r.V = (R - w1 * o) / 1000.0;
                r.M = (R * x - w1 * o2 / 2.0) / 1.0e6;
                r.D = -(x * rotLeft + R * x * x * x / sixEI - w1 * o2 * o2 / twentyFourEI) + constant;
                return r;
            }
        }
        T o;
        positivePart(x - x1, o);
        const T o2 = o * o;
        ActionsOf<T> r;
        r.V = (R - w1 * o - Dw * o2 / twoC) / 1000.0;
        r.M = (R * x - w1 * o2 / 2.0 - Dw * o2 * o / sixC) / 1.0e6;
        r.D = -(x * rotLeft + R * x * x * x / sixEI - w1 * o2 * o2 / twentyFourEI
                - Dw * o2 * o2 * o / hundredTwentyEIc)
            + constant;
        return r;
    }
};

// A stretch x1..x2 on a simple span or a left cantilever: the load from x1
// to the span end minus the load from x2 to the span end, same slope.
struct Stretch {
    bool empty = true;
    bool cut = false; // the stretch ends before the span does
    double slope = 0.0;
    ToSpanEnd from;
    ToSpanEnd to;
    double rotLeft = 0.0;
    double rotRight = 0.0;

    static double slopeOf(double x1, double x2, double w1, double w2)
    {
        return x2 <= x1 ? 0.0 : over(w2 - w1, x2 - x1);
    }

    // rightEnd: whether rotRight is wanted; quads: as for ToSpanEnd
    Stretch(bool cantilever, double L, double x1, double x2, double w1, double w2, const Stiffness& k,
            bool rightEnd, bool quads)
        : empty(x2 <= x1), cut(x2 < L), slope(slopeOf(x1, x2, w1, w2)),
          from(cantilever, L, x1, w1, slope * (L - x1), k, rightEnd, quads),
          to(cantilever, L, x2, w2, slope * (L - x2), k, rightEnd, quads)
    {
        if (empty)
            return;
        rotLeft = from.rotLeft - (cut ? to.rotLeft : 0.0);
        rotRight = from.rotRight - (cut ? to.rotRight : 0.0);
    }

    template <typename T>
    SPAN_LANES ActionsOf<T> at(const T& x) const
    {
        if (empty)
            return {x - x, x - x, x - x};
        ActionsOf<T> a = from.at(x);
        if (cut) {
            const ActionsOf<T> b = to.at(x);
            a.M -= b.M;
            a.V -= b.V;
            a.D -= b.D;
        }
        return a;
    }
};

Actions plain(const ActionsOf<double>& a)
{
    Actions r;
    r.M = a.M;
    r.V = a.V;
    r.D = a.D;
    return r;
}

// A stretch on a right cantilever: the left-cantilever stretch seen from
// the other end, the shear changing sign.
struct MirroredStretch {
    const Stretch& st;
    double L;

    template <typename T>
    SPAN_LANES ActionsOf<T> at(const T& x) const
    {
        ActionsOf<T> a = st.at(L - x);
        a.V = -a.V;
        return a;
    }
};

// Point load P at a on a simple span, as POINTLDS works it. Both sides of
// the load divide by the same two denominators, so a section takes its
// side's factors and is then worked by the one expression.
struct PointOnSimpleSpan {
    double L, a;
    double shearLeft, shearRight;   // V
    double momentLeft, momentRight; // P b, P a
    double deflLeft, deflRight;     // 1000 P b, 1000 P a
    double shapeLeft, shapeRight;   // L^2 - b^2, L^2 - a^2
    double momentDen, deflDen;

    PointOnSimpleSpan(double L_, double a_, double P, const Stiffness& k) : L(L_), a(a_)
    {
        const double EI6 = k.EI6();
        const double b = L - a;
        shearLeft = P * b / L;
        shearRight = -P * a / L;
        momentLeft = P * b;
        momentRight = P * a;
        deflLeft = 1000.0 * P * b;
        deflRight = 1000.0 * P * a;
        shapeLeft = L * L - b * b;
        shapeRight = L * L - a * a;
        momentDen = 1000.0 * L;
        deflDen = EI6 * L;
    }

    template <typename T>
    SPAN_LANES ActionsOf<T> at(const T& x) const
    {
        const auto left = x <= a;
        const T s = left ? x : L - x; // the distance from the near support
        const T m = left ? Splat<T>(momentLeft).v : Splat<T>(momentRight).v;
        const T d = left ? Splat<T>(deflLeft).v : Splat<T>(deflRight).v;
        const T q = left ? Splat<T>(shapeLeft).v : Splat<T>(shapeRight).v;
        ActionsOf<T> r;
        r.V = left ? Splat<T>(shearLeft).v : Splat<T>(shearRight).v;
        r.M = m * s / momentDen;
        r.D = d * s * (q - s * s) / deflDen;
        return r;
    }
};

// Point load on a cantilever, as pointOnLeftCantilever works it; a right
// cantilever is the left one seen from its other end.
struct PointOnCantilever {
    bool right;
    double L, a, P, along; // along: the load from the span start
    double c, cc, twoC, force, forceCC, negP, EI6;

    PointOnCantilever(bool right_, double L_, double a_, double P_, const Stiffness& k)
        : right(right_), L(L_), a(right_ ? L_ - a_ : a_), P(P_), along(a_)
    {
        c = L - a;
        cc = c * c;
        twoC = 2.0 * c;
        force = 1000.0 * P;
        forceCC = force * c * c;
        negP = -P;
        EI6 = k.EI6();
    }

    template <typename T>
    SPAN_LANES ActionsOf<T> at(const T& xs) const
    {
        const T x = right ? L - xs : xs;
        const auto beyond = x > a; // on the free side of the load
        const T u = x - a;
        const T dBeyond = force * (u * u * u + cc * (twoC - 3.0 * u));
        const T dShort = forceCC * (3.0 * (L - x) - c);
        ActionsOf<T> r;
        r.D = (beyond ? dBeyond : dShort) / EI6;
        r.M = beyond ? negP * u / 1000.0 : Splat<T>(0.0).v;
        if (right)
            r.V = xs <= along ? Splat<T>(P).v : Splat<T>(0.0).v;
        else
            r.V = beyond ? Splat<T>(negP).v : Splat<T>(0.0).v;
        return r;
    }
};

// Applied moment M0 at b, as POINTLDSMOM works it; on a right cantilever
// the left-cantilever moment -M0 at L - b seen from the other end.
struct MomentOnSpan {
    bool right;
    double L, b, M0;
    double V = 0.0, V1 = 0.0, T1 = 0.0, constant = 0.0, sixEI, twoEI;

    MomentOnSpan(SpanKind kind, double L_, double b_, double M0_, const Stiffness& k)
        : right(kind == SpanKind::RightCantilever), L(L_), b(right ? L_ - b_ : b_), M0(right ? -M0_ : M0_)
    {
        const double EI = k.EI();
        if (kind == SpanKind::Simple) {
            V1 = -M0 / L;
            T1 = -M0 * (2.0 * L * L - 6.0 * L * b + 3.0 * b * b) / (6.0 * EI * L);
        } else {
            T1 = -M0 * (L - b) / EI;
            constant = -1.0e6 * M0 * (L * L - b * b) / (2.0 * EI);
        }
        V = 1000.0 * V1;
        if (right)
            V = -V;
        sixEI = 6.0 * EI;
        twoEI = 2.0 * EI;
    }

    template <typename T>
    SPAN_LANES ActionsOf<T> at(const T& xs) const
    {
        const T x = right ? L - xs : xs;
        const auto past = x > b;
        const T vx = V1 * x;
        const T inner = x * T1 + vx * x * x / sixEI;
        const T u = x - b;
        ActionsOf<T> r;
        r.V = Splat<T>(V).v;
        r.M = past ? vx + M0 : vx;
        r.D = -1.0e6 * (past ? inner + M0 * u * u / twoEI : inner) + constant;
        return r;
    }
};

SPAN_LANES void put(const ActionsOf<Quad>& a, std::size_t at, std::size_t lanes, Actions* out)
{
    for (std::size_t lane = 0; lane < lanes; ++lane) {
        Actions& r = out[at + lane];
        r.M = a.M[lane];
        r.V = a.V[lane];
        r.D = a.D[lane];
    }
}

SPAN_LANES void put(const ActionsOf<Quad>& a, std::size_t at, const ActionLists& out)
{
    storeQuad(out.M + at, a.M);
    storeQuad(out.V + at, a.V);
    storeQuad(out.D + at, a.D);
}

// An element at each of the sections xs[0 .. count - 1], four at a time;
// the last one to three fill a quad with the last section again, which
// changes nothing in the lanes kept.
template <typename Element>
SPAN_LANES void atSections(const Element& el, const double* xs, std::size_t count, Actions* out)
{
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4)
        put(el.at(Quad{xs[i], xs[i + 1], xs[i + 2], xs[i + 3]}), i, 4, out);
    if (i < count) {
        const std::size_t left = count - i;
        const double last = xs[count - 1];
        const Quad x = {xs[i], left > 1 ? xs[i + 1] : last, left > 2 ? xs[i + 2] : last, last};
        put(el.at(x), i, left, out);
    }
}

// The same into lists. A section's actions do not depend on the sections
// worked beside it, so the last one to three are worked with the sections
// before them as the last four, which write again what those have.
template <typename Element>
SPAN_LANES void atSections(const Element& el, const double* xs, std::size_t count, const ActionLists& out)
{
    if (count < 4) {
        ActionsOf<Quad> a{};
        if (count > 0) {
            const double last = xs[count - 1];
            a = el.at(Quad{xs[0], count > 1 ? xs[1] : last, count > 2 ? xs[2] : last, last});
        }
        for (std::size_t lane = 0; lane < count; ++lane) {
            out.M[lane] = a.M[lane];
            out.V[lane] = a.V[lane];
            out.D[lane] = a.D[lane];
        }
        return;
    }
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        Quad x;
        loadQuad(x, xs + i);
        put(el.at(x), i, out);
    }
    if (i < count) {
        Quad x;
        loadQuad(x, xs + count - 4);
        put(el.at(x), count - 4, out);
    }
}

// Each element once for processors with 256-bit vectors and once for any:
// the same operations in the same order, so the same results.
#define SPAN_AT_SECTIONS(name, Element)                                                                      \
    __attribute__((target_clones("avx2", "default"))) void name(const Element& el, const double* xs,         \
                                                                 std::size_t count, Actions* out)            \
    {                                                                                                        \
        atSections(el, xs, count, out);                                                                      \
    }                                                                                                        \
    __attribute__((target_clones("avx2", "default"))) void name(const Element& el, const double* xs,         \
                                                                 std::size_t count, const ActionLists& out)  \
    {                                                                                                        \
        atSections(el, xs, count, out);                                                                      \
    }
SPAN_AT_SECTIONS(stretchAt, Stretch)
SPAN_AT_SECTIONS(toSpanEndAt, ToSpanEnd)
SPAN_AT_SECTIONS(mirroredStretchAt, MirroredStretch)
SPAN_AT_SECTIONS(pointOnSimpleSpanAt, PointOnSimpleSpan)
SPAN_AT_SECTIONS(pointOnCantileverAt, PointOnCantilever)
SPAN_AT_SECTIONS(momentOnSpanAt, MomentOnSpan)
#undef SPAN_AT_SECTIONS

void zeroAt(std::size_t count, Actions* out)
{
    std::fill(out, out + count, Actions{});
}

void zeroAt(std::size_t count, const ActionLists& out)
{
    std::fill(out.M, out.M + count, 0.0);
    std::fill(out.V, out.V + count, 0.0);
    std::fill(out.D, out.D + count, 0.0);
}

} // namespace

namespace {

// A point load P at a on simple span spanNo of length L: its turn of the
// span's ends, added to the rotations.
void turnUnderPointLoad(double L, double a, double P, double EI6, RotationTable& rotations, int spanNo)
{
    const double b = L - a;
    rotations[spanNo] -= 1000.0 * P * b * (L * L - b * b) / (EI6 * L);
    rotations[spanNo + 10] += 1000.0 * P * a * (L * L - a * a) / (EI6 * L);
}

// An applied moment M0 at b on a simple span of length L: the turn of the
// span's right end, over 10^6 (that of its left end is the element's T1).
double rightTurnUnderMoment(double L, double b, double M0, double EI)
{
    return M0 * (L * L - 3.0 * b * b) / (6.0 * EI * L);
}

} // namespace

Actions POINTLDS(SpanKind kind, double L, double a, double x, double P, double C,
                 const Stiffness& k, RotationTable& rotations, int spanNo, bool atSpanStart)
{
    Actions r;
    const double EI6 = k.EI6();
    if (P != 0.0) {
        if (kind == SpanKind::Simple) {
            const double b = L - a;
            if (x <= a) {
                r.V = P * b / L;
                r.M = P * b * x / (1000.0 * L);
                r.D = 1000.0 * P * b * x * (L * L - b * b - x * x) / (EI6 * L);
            } else {
                const double u = L - x;
                r.V = -P * a / L;
                r.M = P * a * u / (1000.0 * L);
                r.D = 1000.0 * P * a * u * (L * L - a * a - u * u) / (EI6 * L);
            }
            if (atSpanStart && spanNo >= 1 && spanNo <= kMaxSpans)
                turnUnderPointLoad(L, a, P, EI6, rotations, spanNo);
        } else if (kind == SpanKind::LeftCantilever) {
            r = pointOnLeftCantilever(L, a, x, P, k);
        } else {
            // mirror image of a left cantilever; the shear changes sign.
            // The section at the load itself takes its left-hand value, the
            // support side, as everywhere else: a load over the root (a = 0)
            // then still reaches the support's reaction
            r = pointOnLeftCantilever(L, L - a, L - x, P, k);
            r.V = x <= a ? P : 0.0;
        }
    }
    if (C != 0.0) {
        r.V -= 1000.0 * C / L;
        r.M -= C * x / L;
        if (a <= x)
            r.M += C;
        if (kind == SpanKind::Simple) {
            const double K = appliedMomentShape(L, a, x);
            r.D -= 1.0e6 * C * K / (EI6 * L);
            if (atSpanStart && spanNo >= 1 && spanNo <= kMaxSpans) {
                rotations[spanNo] -= (3.0 * a * a / L + 2.0 * L - 6.0 * a) * 1.0e6 * C / EI6;
                rotations[spanNo + 10] += (L - 3.0 * a * a / L) * 1.0e6 * C / EI6;
            }
        } else {
            const double y = kind == SpanKind::LeftCantilever ? L - x : x;
            r.D -= (L - a) * 1.0e6 * C * y / (EI6 * L);
        }
    }
    return r;
}

Actions POINTLDSMOM(SpanKind kind, double L, double b, double x, double M0, const Stiffness& k,
                    RotationTable& rotations, int spanNo, bool atSpanStart)
{
    Actions r;
    if (M0 == 0.0)
        return r;
    const double EI = k.EI();
    if (kind == SpanKind::RightCantilever) {
        // mirrored: the moment turns the other way, moments and deflections
        // keep their sign and the shear changes sign
        RotationTable unused{};
        r = POINTLDSMOM(SpanKind::LeftCantilever, L, L - b, L - x, -M0, k, unused, spanNo, false);
        r.V = -r.V;
        return r;
    }
    double V1 = 0.0, T1 = 0.0, T2 = 0.0, constant = 0.0;
    if (kind == SpanKind::Simple) {
        V1 = -M0 / L;
        T1 = -M0 * (2.0 * L * L - 6.0 * L * b + 3.0 * b * b) / (6.0 * EI * L);
        T2 = rightTurnUnderMoment(L, b, M0, EI);
    } else {
        T1 = -M0 * (L - b) / EI;
        constant = -1.0e6 * M0 * (L * L - b * b) / (2.0 * EI);
    }
    r.V = 1000.0 * V1;
    r.M = V1 * x;
    double inner = x * T1 + V1 * x * x * x / (6.0 * EI);
    if (x > b) {
        r.M += M0;
        inner += M0 * (x - b) * (x - b) / (2.0 * EI);
    }
    r.D = -1.0e6 * inner + constant;
    if (atSpanStart && kind == SpanKind::Simple && spanNo >= 1 && spanNo <= kMaxSpans) {
        rotations[spanNo] = 1.0e6 * T1;
        rotations[spanNo + 10] = 1.0e6 * T2;
    }
    return r;
}

Actions varLDS(SpanKind kind, double L, double x1, double x2, double w1, double w2, double x,
               const Stiffness& k, RotationTable& rotations, int spanNo, bool atSpanStart)
{
    Actions r;
    if (kind == SpanKind::RightCantilever) {
        r = plain(Stretch(true, L, L - x2, L - x1, w2, w1, k, false, false).at(L - x));
        r.V = -r.V;
        return r;
    }
    const bool turns = atSpanStart && kind == SpanKind::Simple && spanNo >= 1 && spanNo <= kMaxSpans;
    const Stretch st(kind == SpanKind::LeftCantilever, L, x1, x2, w1, w2, k, turns, false);
    r = plain(st.at(x));
    if (turns) {
        rotations[spanNo] = st.rotLeft;
        rotations[spanNo + 10] = st.rotRight;
    }
    return r;
}

namespace {

// The batched forms, into an array of actions or into lists. With a
// rotation table (not null) they turn the span's ends as the forms at
// the span start do.
template <typename Out>
void stretchInto(SpanKind kind, double L, double x1, double x2, double w1, double w2, const double* xs,
                 std::size_t count, const Stiffness& k, const Out& out, RotationTable* rotations, int spanNo)
{
    if (kind == SpanKind::RightCantilever) {
        const Stretch st(true, L, L - x2, L - x1, w2, w1, k, false, true);
        mirroredStretchAt(MirroredStretch{st, L}, xs, count, out);
        return;
    }
    const bool turns = rotations && kind == SpanKind::Simple && spanNo >= 1 && spanNo <= kMaxSpans;
    const Stretch st(kind == SpanKind::LeftCantilever, L, x1, x2, w1, w2, k, turns, true);
    // a stretch to the span end is the load from its start on alone
    if (!st.empty && !st.cut)
        toSpanEndAt(st.from, xs, count, out);
    else
        stretchAt(st, xs, count, out);
    if (turns) {
        (*rotations)[spanNo] = st.rotLeft;
        (*rotations)[spanNo + 10] = st.rotRight;
    }
}

template <typename Out>
void pointInto(SpanKind kind, double L, double a, const double* xs, std::size_t count, double P,
               const Stiffness& k, const Out& out, RotationTable* rotations, int spanNo)
{
    if (P == 0.0)
        zeroAt(count, out);
    else if (kind == SpanKind::Simple)
        pointOnSimpleSpanAt(PointOnSimpleSpan(L, a, P, k), xs, count, out);
    else
        pointOnCantileverAt(PointOnCantilever(kind == SpanKind::RightCantilever, L, a, P, k), xs, count, out);
    if (rotations && P != 0.0 && kind == SpanKind::Simple && spanNo >= 1 && spanNo <= kMaxSpans)
        turnUnderPointLoad(L, a, P, k.EI6(), *rotations, spanNo);
}

template <typename Out>
void momentInto(SpanKind kind, double L, double b, const double* xs, std::size_t count, double M0,
                const Stiffness& k, const Out& out, RotationTable* rotations, int spanNo)
{
    if (M0 == 0.0) {
        zeroAt(count, out);
        return;
    }
    const MomentOnSpan el(kind, L, b, M0, k);
    momentOnSpanAt(el, xs, count, out);
    if (rotations && kind == SpanKind::Simple && spanNo >= 1 && spanNo <= kMaxSpans) {
        (*rotations)[spanNo] = 1.0e6 * el.T1;
        (*rotations)[spanNo + 10] = 1.0e6 * rightTurnUnderMoment(L, b, M0, k.EI());
    }
}

} // namespace

void varLDSAt(SpanKind kind, double L, double x1, double x2, double w1, double w2, const double* xs,
              std::size_t count, const Stiffness& k, Actions* out)
{
    stretchInto(kind, L, x1, x2, w1, w2, xs, count, k, out, nullptr, 0);
}

void POINTLDSAt(SpanKind kind, double L, double a, const double* xs, std::size_t count, double P,
                const Stiffness& k, Actions* out)
{
    pointInto(kind, L, a, xs, count, P, k, out, nullptr, 0);
}

void POINTLDSMOMAt(SpanKind kind, double L, double b, const double* xs, std::size_t count, double M0,
                   const Stiffness& k, Actions* out)
{
    momentInto(kind, L, b, xs, count, M0, k, out, nullptr, 0);
}

void varLDSAt(SpanKind kind, double L, double x1, double x2, double w1, double w2, const double* xs,
              std::size_t count, const Stiffness& k, const ActionLists& out, RotationTable& rotations, int spanNo)
{
    stretchInto(kind, L, x1, x2, w1, w2, xs, count, k, out, &rotations, spanNo);
}

void POINTLDSAt(SpanKind kind, double L, double a, const double* xs, std::size_t count, double P,
                const Stiffness& k, const ActionLists& out, RotationTable& rotations, int spanNo)
{
    pointInto(kind, L, a, xs, count, P, k, out, &rotations, spanNo);
}

void POINTLDSMOMAt(SpanKind kind, double L, double b, const double* xs, std::size_t count, double M0,
                   const Stiffness& k, const ActionLists& out, RotationTable& rotations, int spanNo)
{
    momentInto(kind, L, b, xs, count, M0, k, out, &rotations, spanNo);
}

ContinuitySystem::ContinuitySystem(const ContinuityInput& in, const Stiffness& k)
    : m_n(in.numSpans), m_EI6(k.EI6()), m_fixed(in.fixed)
{
    const int n = m_n;
    if (n < 2)
        return;
    // rows k = 2..n; a given support is the row M[k] = its value. The
    // system is diagonally dominant, so the elimination needs no pivoting.
    std::array<double, kMaxSpans + 2> sub{}, diag{}, super{};
    for (int s = 2; s <= n; ++s) {
        if (in.fixed[s]) {
            diag[s] = 1.0;
            continue;
        }
        const double L1 = in.lengths[s - 1];
        const double L2 = in.lengths[s];
        // 1e6 turns kNm into N mm
        sub[s] = 1.0e6 * L1;
        diag[s] = 2.0e6 * (L1 + L2);
        super[s] = 1.0e6 * L2;
        // the member's end supports' moments go to the right-hand side
        if (s == 2) {
            m_firstSub = sub[s];
            sub[s] = 0.0;
        }
        if (s == n) {
            m_lastSuper = super[s];
            super[s] = 0.0;
        }
    }
    for (int s = 3; s <= n; ++s) {
        const double f = sub[s] / diag[s - 1];
        m_factor[s] = f;
        diag[s] -= f * super[s - 1];
    }
    m_diag = diag;
    m_super = super;
}

bool ContinuitySystem::solve(const RotationTable& rotations, std::array<double, kMaxSpans + 2>& M) const
{
    const int n = m_n;
    if (n < 2)
        return true;
    // each row's right-hand side, eliminated as it is found
    std::array<double, kMaxSpans + 2> rhs;
    for (int s = 2; s <= n; ++s) {
        double r;
        if (m_fixed[s]) {
            r = M[s];
        } else {
            r = m_EI6 * (rotations[s - 1 + 10] - rotations[s]);
            // the member's end supports take no moment of their own
            if (s == 2)
                r -= m_firstSub * M[1];
            if (s == n)
                r -= m_lastSuper * M[n + 1];
        }
        if (s >= 3)
            r -= m_factor[s] * rhs[s - 1];
        rhs[s] = r;
    }
    // every moment, and whether all are finite
    bool finite = std::isfinite(M[1]) && std::isfinite(M[n + 1]);
    M[n] = rhs[n] / m_diag[n];
    finite = finite && std::isfinite(M[n]);
    for (int s = n - 1; s >= 2; --s) {
        M[s] = (rhs[s] - m_super[s] * M[s + 1]) / m_diag[s];
        finite = finite && std::isfinite(M[s]);
    }
    return finite;
}

bool solveSupportMoments(const ContinuityInput& in, const RotationTable& rotations,
                         const Stiffness& k, std::array<double, kMaxSpans + 2>& M)
{
    return ContinuitySystem(in, k).solve(rotations, M);
}

} // namespace SpanElements
