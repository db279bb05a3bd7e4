#pragma once

// Four doubles side by side as one vector, each lane worked as the plain
// expression does. They are read from memory and written back through
// memcpy: the memory needs only a double's alignment, and the compiler
// emits unaligned vector loads and stores for them. A quad is handed in and
// out through references, never by value, so no function's interface holds
// one, which would differ between builds with and without 256-bit vectors.

#include <QtGlobal>

#include <cstring>

typedef double Quad __attribute__((vector_size(32)));

// q := the four values from p on
Q_ALWAYS_INLINE void loadQuad(Quad& q, const double* p)
{
    std::memcpy(&q, p, sizeof q);
}

// the four values from p on := q
Q_ALWAYS_INLINE void storeQuad(double* p, const Quad& q)
{
    std::memcpy(p, &q, sizeof q);
}

// the four values from p on += q
Q_ALWAYS_INLINE void addQuad(double* p, const Quad& q)
{
    Quad v;
    loadQuad(v, p);
    v += q;
    storeQuad(p, v);
}

// the four values from p on += the four from a on
Q_ALWAYS_INLINE void addQuads(double* p, const double* a)
{
    Quad v;
    loadQuad(v, a);
    addQuad(p, v);
}
