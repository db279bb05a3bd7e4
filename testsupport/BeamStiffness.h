#pragma once

// A stiffness solution of a continuous member of the tests' own: beam
// elements between every support, calculation point and load position,
// nodal displacements solved directly, support reactions from the
// stiffness equations, moments and shears by statics from the reactions and
// loads. Hermite beam elements with consistent nodal loads give exact nodal
// values, so the load engine and this solution must agree to rounding.

#include "core/load/Kelvraatyp.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace BeamStiffness {

// A load in numbers: P at a (kN), U from a to b rising from w1 to w2
// (kN/m), M a moment at a (kNm, the moment diagram steps up by it).
struct LoadDef {
    char typ;
    double w1;
    double w2;
    int a;
    int b;
};

struct Solution {
    std::vector<double> nodes;      // mm
    std::vector<double> deflection; // mm, in the load direction
    std::vector<double> supports;   // positions
    std::vector<double> reactions;  // kN, upward
};

// Dense Gaussian elimination with partial pivoting in extended precision:
// the 1 mm elements of moment supports make the system stiff.
inline std::vector<long double> solveDense(std::vector<std::vector<long double>> A, std::vector<long double> b)
{
    const std::size_t n = b.size();
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t p = c;
        for (std::size_t r = c + 1; r < n; ++r) {
            if (std::fabs(A[r][c]) > std::fabs(A[p][c]))
                p = r;
        }
        std::swap(A[c], A[p]);
        std::swap(b[c], b[p]);
        for (std::size_t r = c + 1; r < n; ++r) {
            const long double f = A[r][c] / A[c][c];
            if (f == 0)
                continue;
            for (std::size_t k = c; k < n; ++k)
                A[r][k] -= f * A[c][k];
            b[r] -= f * b[c];
        }
    }
    std::vector<long double> x(n);
    for (std::size_t i = n; i-- > 0;) {
        long double s = b[i];
        for (std::size_t k = i + 1; k < n; ++k)
            s -= A[i][k] * x[k];
        x[i] = s / A[i][i];
    }
    return x;
}

inline Solution stiffnessSolution(const ContSpanRec& spans, const std::vector<LoadDef>& loads,
                                  const std::vector<double>& extraNodes, double E, double I)
{
    Solution out;
    const int ns = spans.NumSpans;
    std::vector<double> ends{0.0};
    for (int s = 1; s <= ns; ++s)
        ends.push_back(ends.back() + std::abs(spans.Cont_span[s]));
    for (int s = 0; s <= ns; ++s) {
        if (s == 0 && spans.Cont_span[1] < 0)
            continue;
        if (s == ns && ns > 1 && spans.Cont_span[ns] < 0)
            continue;
        out.supports.push_back(ends[static_cast<std::size_t>(s)]);
    }
    std::vector<double> nodes = ends;
    nodes.insert(nodes.end(), extraNodes.begin(), extraNodes.end());
    for (const LoadDef& l : loads) {
        nodes.push_back(l.a);
        if (l.typ == 'U')
            nodes.push_back(l.b);
    }
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    const std::size_t nn = nodes.size();
    const std::size_t dofs = 2 * nn; // upward deflection (mm), anticlockwise rotation
    std::vector<std::vector<long double>> K(dofs, std::vector<long double>(dofs, 0.0L));
    std::vector<long double> f(dofs, 0.0L);
    const long double EI = static_cast<long double>(E) * I; // N mm^2
    auto nodeAt = [&](double x) {
        return static_cast<std::size_t>(std::lower_bound(nodes.begin(), nodes.end(), x) - nodes.begin());
    };
    for (std::size_t e = 0; e + 1 < nn; ++e) {
        const long double l = nodes[e + 1] - nodes[e];
        const long double k[4][4] = {{12, 6 * l, -12, 6 * l},
                                     {6 * l, 4 * l * l, -6 * l, 2 * l * l},
                                     {-12, -6 * l, 12, -6 * l},
                                     {6 * l, 2 * l * l, -6 * l, 4 * l * l}};
        const std::size_t d[4] = {2 * e, 2 * e + 1, 2 * e + 2, 2 * e + 3};
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j)
                K[d[i]][d[j]] += EI / (l * l * l) * k[i][j];
        }
        // consistent loads of the distributed loads over this element
        const long double x0 = nodes[e], x1 = nodes[e + 1];
        for (const LoadDef& ld : loads) {
            if (ld.typ != 'U' || x0 < ld.a || x1 > ld.b)
                continue;
            const long double slope = (ld.w2 - ld.w1) / static_cast<long double>(ld.b - ld.a);
            const long double q1 = -(ld.w1 + slope * (x0 - ld.a)); // N/mm, upward
            const long double q2 = -(ld.w1 + slope * (x1 - ld.a));
            f[d[0]] += l * (7 * q1 + 3 * q2) / 20;
            f[d[1]] += l * l * (3 * q1 + 2 * q2) / 60;
            f[d[2]] += l * (3 * q1 + 7 * q2) / 20;
            f[d[3]] -= l * l * (2 * q1 + 3 * q2) / 60;
        }
    }
    for (const LoadDef& ld : loads) {
        if (ld.typ == 'P')
            f[2 * nodeAt(ld.a)] -= 1000.0L * ld.w1;
        else if (ld.typ == 'M')
            f[2 * nodeAt(ld.a) + 1] -= 1.0e6L * ld.w1; // the step up is a clockwise couple
    }
    // supports hold the deflection; a lone cantilever is held in rotation too
    std::vector<bool> held(dofs, false);
    for (double s : out.supports)
        held[2 * nodeAt(s)] = true;
    if (ns == 1 && spans.Cont_span[1] < 0)
        held[2 * nodeAt(ends.back()) + 1] = true;
    std::vector<std::size_t> freeDofs;
    for (std::size_t i = 0; i < dofs; ++i) {
        if (!held[i])
            freeDofs.push_back(i);
    }
    std::vector<std::vector<long double>> A(freeDofs.size(), std::vector<long double>(freeDofs.size()));
    std::vector<long double> b(freeDofs.size());
    for (std::size_t i = 0; i < freeDofs.size(); ++i) {
        b[i] = f[freeDofs[i]];
        for (std::size_t j = 0; j < freeDofs.size(); ++j)
            A[i][j] = K[freeDofs[i]][freeDofs[j]];
    }
    const std::vector<long double> x = solveDense(A, b);
    std::vector<long double> u(dofs, 0.0L);
    for (std::size_t i = 0; i < freeDofs.size(); ++i)
        u[freeDofs[i]] = x[i];
    for (double s : out.supports) {
        const std::size_t r = 2 * nodeAt(s);
        long double ku = 0;
        for (std::size_t j = 0; j < dofs; ++j)
            ku += K[r][j] * u[j];
        out.reactions.push_back(static_cast<double>((ku - f[r]) / 1000.0L));
    }
    out.nodes = nodes;
    for (std::size_t i = 0; i < nn; ++i)
        out.deflection.push_back(static_cast<double>(-u[2 * i]));
    return out;
}

// Shear just left of x (kN) and moment at x (kNm, sagging positive) by
// statics from the reactions and loads left of x.
inline std::pair<double, double> statics(const Solution& sol, const std::vector<LoadDef>& loads, double x)
{
    double V = 0.0, M = 0.0; // N, N mm
    for (std::size_t i = 0; i < sol.supports.size(); ++i) {
        if (sol.supports[i] < x) {
            V += 1000.0 * sol.reactions[i];
            M += 1000.0 * sol.reactions[i] * (x - sol.supports[i]);
        }
    }
    for (const LoadDef& l : loads) {
        if (l.a >= x && l.typ != 'U')
            continue;
        if (l.typ == 'P') {
            V -= 1000.0 * l.w1;
            M -= 1000.0 * l.w1 * (x - l.a);
        } else if (l.typ == 'M') {
            M += 1.0e6 * l.w1;
        } else if (l.a < x) {
            const double len = std::min<double>(x, l.b) - l.a;
            const double slope = (l.w2 - l.w1) / (l.b - l.a);
            const double arm = x - l.a;
            V -= l.w1 * len + slope * len * len / 2;
            M -= l.w1 * (len * arm - len * len / 2) + slope * (arm * len * len / 2 - len * len * len / 3);
        }
    }
    return {V / 1000.0, M / 1.0e6};
}

} // namespace BeamStiffness
