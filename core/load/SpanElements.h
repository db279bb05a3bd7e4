#pragma once

#include <array>
#include <cstddef>

// Closed-form actions of one load element on one span, and the continuity
// moments that make a chain of simple spans act as a continuous beam.
//
// Units: positions and lengths in mm; point loads in kN; distributed loads
// in kN/m (numerically N/mm); applied moments in kNm; E in MPa, I in mm^4.
// Results: shear kN, moment kNm, deflection mm, rotations radians.
// Signs: loads act positive in the load direction; the shear at a section
// is the sum of the forces on its left; moments are positive sagging;
// deflections positive in the load direction. A rotation is the negative
// slope of the deflected shape: under a downward load the left end of a
// simple span turns negative and the right end positive.
namespace SpanElements {

struct Actions {
    double M = 0.0; // kNm
    double V = 0.0; // kN
    double D = 0.0; // mm
};

struct Stiffness {
    double E = 0.0; // MPa
    double I = 0.0; // mm^4
    double EI() const { return E * I; }
    double EI6() const { return 6.0 * E * I; }
};

enum class SpanKind {
    Simple,
    LeftCantilever,  // free at the span start, fixed at its end
    RightCantilever, // fixed at the span start, free at its end
};

// Actions at a row of sections kept as a list for each action: entry i of
// each list is the action at section i.
struct ActionLists {
    double* M = nullptr;
    double* V = nullptr;
    double* D = nullptr;
};

// End rotations of the element being applied: entry s is the left end of
// span s, entry s + 10 its right end (s = 1..9; entry 0 is unused).
using RotationTable = std::array<double, 21>;

constexpr int kMaxSpans = 9;

// The shape of the deflection under an applied moment at a on a simple
// span of length L, at the section x: D = -10^6 C K / (EI6 L).
inline double appliedMomentShape(double L, double a, double x)
{
    return x < a ? x * (6.0 * a * L - 3.0 * a * a - 2.0 * L * L - x * x)
                 : 3.0 * a * a * L + 3.0 * x * x * L - x * x * x - 2.0 * L * L * x - 3.0 * a * a * x;
}

// Point load P (kN) and/or applied moment C (kNm) at distance a from the
// span start, at the section x from the span start, on a span of length L.
// The simple-span rotation terms are added to `rotations` only when
// atSpanStart, so an element adds them once per span.
Actions POINTLDS(SpanKind kind, double L, double a, double x, double P, double C,
                 const Stiffness& k, RotationTable& rotations, int spanNo, bool atSpanStart);

// POINTLDS(kind, L, a, x, P, 0.0, k, ...) at each of the sections
// xs[0 .. count - 1] of one span, into out[0 .. count - 1], to the last bit;
// the span's rotations are left alone.
void POINTLDSAt(SpanKind kind, double L, double a, const double* xs, std::size_t count, double P,
                const Stiffness& k, Actions* out);

// POINTLDSAt into lists, and the span's rotations changed as
// POINTLDS(..., atSpanStart true) changes them, so the span's start section
// need not be worked again on its own to turn the span's ends.
void POINTLDSAt(SpanKind kind, double L, double a, const double* xs, std::size_t count, double P,
                const Stiffness& k, const ActionLists& out, RotationTable& rotations, int spanNo);

// An applied moment M0 (kNm) at distance b from the span start. Sets (does
// not add to) the span's entries in `rotations` when atSpanStart.
Actions POINTLDSMOM(SpanKind kind, double L, double b, double x, double M0,
                    const Stiffness& k, RotationTable& rotations, int spanNo, bool atSpanStart);

// POINTLDSMOM at each of the sections xs[0 .. count - 1] of one span, into
// out[0 .. count - 1], to the last bit; the span's rotations are left alone.
void POINTLDSMOMAt(SpanKind kind, double L, double b, const double* xs, std::size_t count, double M0,
                   const Stiffness& k, Actions* out);

// POINTLDSMOMAt into lists, and the span's rotations set as
// POINTLDSMOM(..., atSpanStart true) sets them.
void POINTLDSMOMAt(SpanKind kind, double L, double b, const double* xs, std::size_t count, double M0,
                   const Stiffness& k, const ActionLists& out, RotationTable& rotations, int spanNo);

// A distributed load from x1 to x2 (measured from the span start, x1 <= x2)
// varying linearly from w1 to w2 (kN/m). Sets the span's rotation entries
// when atSpanStart.
Actions varLDS(SpanKind kind, double L, double x1, double x2, double w1, double w2, double x,
               const Stiffness& k, RotationTable& rotations, int spanNo, bool atSpanStart);

// varLDS at each of the sections xs[0 .. count - 1] of one span, into
// out[0 .. count - 1], giving what varLDS gives there to the last bit; the
// span's rotations are left alone.
void varLDSAt(SpanKind kind, double L, double x1, double x2, double w1, double w2, const double* xs,
              std::size_t count, const Stiffness& k, Actions* out);

// varLDSAt into lists, and the span's rotations set as varLDS(...,
// atSpanStart true) sets them.
void varLDSAt(SpanKind kind, double L, double x1, double x2, double w1, double w2, const double* xs,
              std::size_t count, const Stiffness& k, const ActionLists& out, RotationTable& rotations, int spanNo);

// Support moments (kNm, hogging positive) that make the simple spans act as
// one continuous member. supportMoments[1..n+1]: the end supports stay 0
// unless given; fixed[k] marks a support whose moment is given (a cantilever
// root) and is not solved for. Every other interior support k, between spans
// of lengths L1 and L2, obeys the three-moment equation
//   10^6 (M[k-1] L1 + 2 M[k] (L1 + L2) + M[k+1] L2)
//       = 6 E I (right rotation of span k-1 - left rotation of span k),
// and the equations of all supports are solved at once as the tridiagonal
// system they form. False when a result is not finite.
struct ContinuityInput {
    int numSpans = 0;
    std::array<double, kMaxSpans + 1> lengths{}; // 1-based, absolute mm
    std::array<bool, kMaxSpans + 2> fixed{};     // 1-based supports
};

bool solveSupportMoments(const ContinuityInput& in, const RotationTable& rotations,
                         const Stiffness& k, std::array<double, kMaxSpans + 2>& supportMoments);

// The system solveSupportMoments solves, eliminated once for the spans
// and the stiffness, which are those of every element of a member: only
// the right-hand sides change. Solving with it gives what
// solveSupportMoments gives, to the last bit.
class ContinuitySystem {
public:
    ContinuitySystem() = default;
    ContinuitySystem(const ContinuityInput& in, const Stiffness& k);
    bool solve(const RotationTable& rotations, std::array<double, kMaxSpans + 2>& supportMoments) const;

private:
    int m_n = 0;
    double m_EI6 = 0.0;
    std::array<bool, kMaxSpans + 2> m_fixed{};
    // the end supports' terms taken to the right-hand side, the rows'
    // multipliers and the eliminated diagonal and super-diagonal
    double m_firstSub = 0.0, m_lastSuper = 0.0;
    std::array<double, kMaxSpans + 2> m_factor{}, m_diag{}, m_super{};
};

} // namespace SpanElements
