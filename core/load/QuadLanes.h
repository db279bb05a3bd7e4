#pragma once

// Four doubles side by side as one vector, each lane worked as the plain
// expression does. They are read from memory and written back through
// memcpy: the memory needs only a double's alignment, and the compiler
// emits unaligned vector loads and stores for them. A quad is handed in and
// out through references, never by value, so no function's interface holds
// one, which would differ between builds with and without 256-bit vectors.

#include <QtGlobal>

#include <cmath>
#include <cstring>

typedef double Quad __attribute__((vector_size(32)));

// Eight doubles side by side, for processors with 512-bit vectors: each
// lane worked as the plain expression does, read and written as a quad is.
typedef double Oct __attribute__((vector_size(64)));

// A quad or an oct (V) read, written, added to and filled with one value.
template <typename V>
Q_ALWAYS_INLINE void loadLanes(V& v, const double* p)
{
    std::memcpy(&v, p, sizeof v);
}
template <typename V>
Q_ALWAYS_INLINE void storeLanes(double* p, const V& v)
{
    std::memcpy(p, &v, sizeof v);
}
template <typename V>
Q_ALWAYS_INLINE void addLanes(double* p, const V& v)
{
    V a;
    loadLanes(a, p);
    a += v;
    storeLanes(p, a);
}
template <typename V>
Q_ALWAYS_INLINE void splat(V& v, double d)
{
    for (std::size_t i = 0; i < sizeof(V) / sizeof(double); ++i)
        v[i] = d;
}

// q := the four values from p on
Q_ALWAYS_INLINE void loadQuad(Quad& q, const double* p)
{
    loadLanes(q, p);
}

// the four values from p on := q
Q_ALWAYS_INLINE void storeQuad(double* p, const Quad& q)
{
    storeLanes(p, q);
}

// the four values from p on += q
Q_ALWAYS_INLINE void addQuad(double* p, const Quad& q)
{
    addLanes(p, q);
}

// the four values from p on += the four from a on
Q_ALWAYS_INLINE void addQuads(double* p, const double* a)
{
    Quad v;
    loadQuad(v, a);
    addQuad(p, v);
}

// The quotient of two doubles as a division gives it, from the reciprocal
// of the divisor instead: for the lanes of a quad, divisions are slow and
// the remainder of a quotient can be worked exactly by a fused
// multiply-add. q = p y is corrected by the remainder p - b q twice: the
// first correction leaves q within one unit in the last place of p / b,
// and from such a q and y = 1 / b (as a division rounds it) the second
// gives p / b rounded to nearest (Markstein's theorem), so the same bits.
// It holds while nothing overflows or underflows: for a p of 0 or of a
// magnitude within [2^-600, 2^600] and a b within [2^-100, 2^100]. The
// sign of a zero quotient is not kept, so the result is given as 0 - p / b,
// as a zero subtracted from gives +0 either way.
//
// Only for code built for processors with fused multiply-adds; elsewhere
// std::fma is a library call. V: a quad, or any vector of doubles.
template <typename V>
Q_ALWAYS_INLINE void zeroMinusQuotient(V& r, const V& p, const V& b, const V& y)
{
    constexpr int lanes = sizeof(V) / sizeof(double);
    V q = p * y;
    for (int step = 0; step < 2; ++step) {
        // q += (p - b q) y, each fused
        for (int i = 0; i < lanes; ++i)
            q[i] = std::fma(std::fma(-q[i], b[i], p[i]), y[i], q[i]);
    }
    r = V{} - q;
}
