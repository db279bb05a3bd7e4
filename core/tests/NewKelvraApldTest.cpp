/*
 * Checks a continuous-beam load engine by building small members from text and comparing the
 * reactions, moments, shears and deflections with closed-form beam theory. Beam holds everything
 * one analysis needs: its constructor reads the spans, load() adds one base case per call, and
 * run() turns the loads into a working list and fills the calculation points, so the calls must
 * come in that order. Further tests go straight to the span and location readers and to the roof
 * live load, base case list and reaction functions. Several repeat texts, members or whole
 * analyses on one thread, since results must not depend on what was read or analysed before.
 */
#include "core/load/NewKelvraApld.h"
#include "core/load/TDynamicLoadData.h"

#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>

using namespace NewKelvraApld;

namespace {

constexpr double kE = 10000.0; // MPa
constexpr double kI = 1.0e8;   // mm^4
// 1e12 N mm^2. Loads therefore enter the deflection formulas in newtons, which is why point loads
// in kN carry a factor of 1000 there, while kN/m is already N/mm and needs none.
constexpr double kEI = kE * kI;

// A member analysed through the whole road: span text, loads as base
// cases of a dynamic load data object, working list, points, loads.
struct Beam {
    // Reading the spans fills the reactions in here and R() reads them back after the run, so the
    // same context has to serve both.
    LoadEngineContext ctx;
    ContSpanRec spans;
    VariablesArray vars;
    TDynamicLoadData loads;
    // The list the application reads; tests also look into it afterwards, for instance to see that
    // a load was left out.
    TCurLoadList first;
    TCurLoadList second;
    PointList points;
    bool error = false;
    // Base cases added so far. It is both the number of the newest case and the index of its
    // results in each Values array.
    int count = 0;

    explicit Beam(const QString& spanText)
    {
        // Gives the variable SPC a value for every beam, so a load text may name it; a test that
        // needs another spacing overwrites it between construction and run().
        vars[spc] = 600;
        disect_spans(ctx, spanText, spans, vars, error, 0.0, 1, true);
    }

    Beam& load(const QString& typ, const QString& mag, const QString& loc)
    {
        // Base cases are numbered from 1, so the count goes up before it is used as the number of
        // the new case.
        ++count;
        loads.PutBaseLoads(count, typ, mag, loc, QStringLiteral("T"), QStringLiteral("1"),
                           QStringLiteral("1"), QString(), true);
        // Kept up to date after each load, so a chain of load() calls may stop anywhere and the
        // data object is ready for run().
        loads.PutNumOfBaseLoadCases(count);
        return *this;
    }

    // Runs the analysis on the loads added so far. The four divisions put points at the quarters
    // of each span, which is why the closed-form checks can ask for midspan or for 1500 mm on a
    // 6000 mm span without placing a load there.
    Beam& run(int divisions = 4)
    {
        // The second list goes in before the first; swapping them would leave the list handed to
        // ApplyAllLoads below without the loads.
        LoadLists::SetUpDynamicLoads(&loads, nullptr, error, second, first, false, nullptr, vars);
        ApplyAllLoadsInput in;
        in.Axis = 1;
        // The names are the case numbers as text, in the order load() gave them, so result n
        // belongs to the n-th load.
        for (int n = 1; n <= count; ++n)
            in.BaseCaseList << QString::number(n);
        // Passed by pointer, so the list has to outlive the call; as a member of Beam it does.
        in.FirstLoads = &first;
        in.Spans = spans;
        in.Variables = vars;
        in.E = kE;
        in.I = kI;
        in.Divisions = divisions;
        ApplyAllLoads(ctx, in, points, error);
        return *this;
    }

    // Finds the point at a position in mm by a linear search. Points at supports past the member
    // start carry a negative distance, for example -4000 at the end of a 4 m span, so the sign is
    // dropped before comparing.
    const PointRec& at(int pos) const
    {
        for (const PointRec& p : points) {
            if (std::abs(p.dist) == pos)
                return p;
        }
        // Records a failure without stopping the test, so a reference to something valid is still
        // needed; the static empty record below provides it.
        ADD_FAILURE() << "no point at " << pos;
        static const PointRec none;
        return none;
    }
    // Result of base case n at a position: moments in kNm with sagging positive, shears in kN,
    // deflections in mm with downward positive. At a point load the shear read this way is the one
    // just left of the load.
    double M(int pos, int n = 1) const { return at(pos).IntAct[Moment].Values[n]; }
    double V(int pos, int n = 1) const { return at(pos).IntAct[Shear].Values[n]; }
    double D(int pos, int n = 1) const { return at(pos).IntAct[Deflect].Values[n]; }
    // Reaction in kN of base case n, upward positive. Support numbers count the span boundaries
    // from 1, free ends included, so the root of a lone left cantilever is support 2 and its free
    // end has no reaction.
    double R(int support, int n = 1)
    {
        bool unused = false;
        const TReactionRec* r = GetReactionPtr(ctx, support, false, false, unused, 1);
        // The expectation does not end the test, so the pointer is checked again before it is
        // read.
        EXPECT_NE(r, nullptr) << "support " << support;
        return r ? r->Values[n] : 0.0;
    }
};

// Compares with a relative tolerance that has a floor. An expected 20 may differ by 2e-8, while an
// expected 0 would allow nothing at all without the floor of 1e-12.
void expectRel(double actual, double expected, double rel = 1e-9)
{
    EXPECT_NEAR(actual, expected, std::max(std::abs(expected) * rel, 1e-12));
}

// One value to compare. The field where is a support number for a reaction and a position in mm
// for the other kinds; expected is in kN, kNm or mm to match.
struct Check {
    enum Kind { Reaction, MomentAt, DeflectionAt, ShearAt } kind;
    int where;
    double expected;
};

// A member with its loads, given as type, magnitude and location texts, and the values it must
// yield. Each load becomes a base case of its own and the checks read case 1, so a second load
// here would not enter the compared values.
struct BeamCase {
    const char* name;
    const char* spans;
    std::vector<std::array<const char*, 3>> loads;
    std::vector<Check> checks;
};

// Three-moment solution with two unknown support moments (N mm, hogging
// positive) for loads whose right-hand sides are given.
std::pair<double, double> twoSupportMoments(double L1, double L2, double L3, double rhsB, double rhsC)
{
    // Solves the pair 2(L1+L2) MB + L2 MC = rhsB and L2 MB + 2(L2+L3) MC = rhsC by Cramer's rule.
    // For spans of 3000, 5000 and 4000 the coefficients are 16000, 5000 and 18000 and the
    // determinant is 263e6. With positive lengths the determinant is positive, so the division is
    // defined.
    const double a11 = 2 * (L1 + L2), a12 = L2, a21 = L2, a22 = 2 * (L2 + L3);
    const double det = a11 * a22 - a12 * a21;
    return {(rhsB * a22 - a12 * rhsC) / det, (a11 * rhsC - a21 * rhsB) / det};
}

// Builds the table of members with known solutions. The formulas work in N and mm: dividing by
// 1000 turns N into kN, or kN mm into kNm, and dividing by 1e6 turns N mm into kNm. A member that
// bends or is pushed upward has negative deflections or reactions in the table.
std::vector<BeamCase> closedFormBeams()
{
    std::vector<BeamCase> cases;
    {
        // simple span, central point load
        const double P = 10, L = 4000;
        // Reactions of 5 kN, a midspan moment of 10 kNm and a deflection of 1000 * 10 * 4000^3 /
        // (48 * 1e12) = 13.33 mm.
        cases.push_back({"simple span, central point load", "4000", {{"P", "10", "2000"}},
                         {{Check::Reaction, 1, P / 2}, {Check::Reaction, 2, P / 2},
                          {Check::MomentAt, 2000, P * L / 4 / 1000},
                          {Check::DeflectionAt, 2000, 1000 * P * L * L * L / (48 * kEI)}}});
    }
    {
        // simple span, point load off centre
        const double P = 12, L = 4000, a = 1000, b = 3000;
        // The nearer support takes 12 * 3000 / 4000 = 9 kN and the farther 3 kN. The moment under
        // the load is 9 kN over 1 m, 9 kNm, and the deflection there is 9 mm.
        cases.push_back({"simple span, point load off centre", "4000", {{"P", "12", "1000"}},
                         {{Check::Reaction, 1, P * b / L}, {Check::Reaction, 2, P * a / L},
                          {Check::MomentAt, 1000, P * a * b / L / 1000},
                          {Check::DeflectionAt, 1000, 1000 * P * a * a * b * b / (3 * kEI * L)}}});
    }
    {
        // simple span, uniform load
        const double w = 5, L = 6000;
        // The span text 6 is read in metres, so L is 6000. The second deflection check, at a
        // quarter point, tests the shape of the curve and not just its peak.
        cases.push_back({"simple span, uniform load", "6", {{"U", "5", ""}},
                         {{Check::Reaction, 1, w * L / 2000}, {Check::Reaction, 2, w * L / 2000},
                          {Check::MomentAt, 3000, w * L * L / 8 / 1e6},
                          {Check::DeflectionAt, 3000, 5 * w * L * L * L * L / (384 * kEI)},
                          {Check::DeflectionAt, 1500,
                           w * 1500 * (L * L * L - 2 * L * 1500 * 1500 + 1500.0 * 1500 * 1500) / (24 * kEI)}}});
    }
    {
        // simple span, uniform load over the first half
        const double w = 4, L = 4000, c = 2000;
        // Moments about the right support: 8 kN acting 3000 mm from it gives 8 * 3000 / 4000 = 6
        // kN on the left. The right support keeps 2 kN, and 2 kN over 2 m confirms the 4 kNm at
        // the middle.
        const double RA = w * c * (L - c / 2) / L / 1000;
        cases.push_back({"simple span, partial uniform load", "4000", {{"U", "4", "0 2000"}},
                         {{Check::Reaction, 1, RA}, {Check::Reaction, 2, w * c / 1000 - RA},
                          {Check::MomentAt, 2000, (RA * 1000 * c - w * c * c / 2) / 1e6}}});
    }
    {
        // cantilever, point load at its free end
        const double P = 4, L = 2000;
        // A negative span is an overhang, here with its free end at 0 and its root at 2000, which
        // is support 2. The 1e9 in the last formula is the cube of the distance 1000 mm from the
        // free end; it gives 3.33 mm against 10.67 mm at the tip.
        cases.push_back({"cantilever, point load at the free end", "-2000", {{"P", "4", "0"}},
                         {{Check::Reaction, 2, P},
                          {Check::MomentAt, 2000, -P * L / 1000},
                          {Check::DeflectionAt, 0, 1000 * P * L * L * L / (3 * kEI)},
                          {Check::DeflectionAt, 1000, 1000 * P * (2 * L * L * L - 3 * L * L * 1000 + 1e9) / (6 * kEI)}}});
    }
    {
        // cantilever, uniform load
        const double w = 3, L = 2000;
        // Total load 6 kN, root moment -6 kNm and a tip deflection of 6 mm.
        cases.push_back({"cantilever, uniform load", "-2000", {{"U", "3", ""}},
                         {{Check::Reaction, 2, w * L / 1000},
                          {Check::MomentAt, 2000, -w * L * L / 2 / 1e6},
                          {Check::DeflectionAt, 0, w * L * L * L * L / (8 * kEI)}}});
    }
    {
        // simple span with a right overhang, point load on the overhang
        const double P = 6, L = 4000, c = 900;
        // The overhang load lifts the far support: -1.35 kN there and 7.35 kN at the root,
        // together the 6 kN applied. Shear is the sum of upward forces to the left, so it is -1.35
        // in the span and 6 between root and load. The back span bows upward by 5.4 mm, hence the
        // minus sign.
        cases.push_back({"span with a right cantilever, load on the overhang", "4000 -1000", {{"P", "6", "4900"}},
                         {{Check::Reaction, 1, -P * c / L}, {Check::Reaction, 2, P * (L + c) / L},
                          {Check::MomentAt, 4000, -P * c / 1000},
                          {Check::DeflectionAt, 2000, -1000 * P * c * L * L / (16 * kEI)},
                          {Check::DeflectionAt, 4900, 1000 * P * c * c * (L + c) / (3 * kEI)},
                          // left of the load the shear is the load, right of it nothing
                          {Check::ShearAt, 4900, P}, {Check::ShearAt, 4500, P},
                          {Check::ShearAt, 5000, 0.0}, {Check::ShearAt, 2000, -P * c / L}}});
    }
    {
        // a point load right over the root of an overhang goes into that support
        const double P = 6;
        // The root is not the member end, so the load must stay exactly over it. Moved 1 mm into
        // the back span it would put 6 * 1 / 4000 = 0.0015 kN on support 1, far outside the
        // tolerance around zero.
        cases.push_back({"span with a right cantilever, load over its root", "4000 -1000", {{"P", "6", "4000"}},
                         {{Check::Reaction, 1, 0.0}, {Check::Reaction, 2, P},
                          {Check::MomentAt, 4000, 0.0}, {Check::MomentAt, 2000, 0.0},
                          {Check::ShearAt, 4500, 0.0}, {Check::DeflectionAt, 5000, 0.0}}});
    }
    {
        // an applied moment right over the root of an overhang: the overhang
        // carries nothing, the back span the moment (hogging M0 at its end)
        const double M0 = 3, L = 4000, c = 1000;
        // The reactions are a couple of 0.75 kN over 4 m, which balances the 3 kNm. The overhang
        // stays straight and only follows the rotation at the root, 0.004, so its end 1000 mm away
        // drops 4 mm while the back span rises 3 mm at its middle.
        cases.push_back({"span with a right cantilever, moment over its root", "4000 -1000", {{"M", "3", "4000"}},
                         {{Check::Reaction, 1, -1000 * M0 / L}, {Check::Reaction, 2, 1000 * M0 / L},
                          {Check::MomentAt, 2000, -M0 / 2}, {Check::MomentAt, 4500, 0.0},
                          {Check::DeflectionAt, 2000, -1e6 * M0 * L * L / (16 * kEI)},
                          {Check::DeflectionAt, 5000, 1e6 * M0 * L * c / (3 * kEI)}}});
    }
    {
        // the same moment over the root of an overhang after two equal spans:
        // three-moment equation with the root moment M0 given,
        // 2 MB (2L) + M0 L = 0, so MB = -M0 / 4 (sagging +M0/4)
        const double M0 = 4, L = 4000;
        // With M0 = 4 the moment over the middle support is +1 kNm and at the end of the second
        // span -4, so halfway it is -1.5. The reactions 0.25, -1.5 and 1.25 kN add up to zero, as
        // they must for a pure moment.
        cases.push_back({"two spans and a right cantilever, moment over its root", "4000 4000 -1000",
                         {{"M", "4", "8000"}},
                         {{Check::Reaction, 1, 1000 * M0 / 4 / L},
                          {Check::Reaction, 2, -1000 * M0 / 4 / L - 1000 * 5 * M0 / 4 / L},
                          {Check::Reaction, 3, 1000 * 5 * M0 / 4 / L},
                          {Check::MomentAt, 4000, M0 / 4}, {Check::MomentAt, 6000, (M0 / 4 - M0) / 2}}});
    }
    {
        // left overhang and a simple span, uniform load on the span only
        const double w = 6, L = 4000, c = 1000;
        // The overhang is unloaded and stays straight, so the span's end rotation lifts the free
        // end: 1000 * 6 * 4000^3 / (24 * 1e12) = 16 mm upward.
        cases.push_back({"left cantilever, load on the back span", "-1000 4000", {{"U", "6", "1000 5000"}},
                         {{Check::Reaction, 2, w * L / 2000}, {Check::Reaction, 3, w * L / 2000},
                          {Check::DeflectionAt, 0, -c * w * L * L * L / (24 * kEI)}}});
    }
    {
        // left overhang, point load at its free end
        const double P = 5, L = 4000, c = 1200;
        // The mirror of the right overhang: 6.5 kN at the root, -1.5 kN at the far support.
        // Position 3200 is the middle of the back span, 1200 + 2000, which rises 6 mm.
        cases.push_back({"left cantilever, load at its free end", "-1200 4000", {{"P", "5", "0"}},
                         {{Check::Reaction, 2, P * (L + c) / L}, {Check::Reaction, 3, -P * c / L},
                          {Check::MomentAt, 1200, -P * c / 1000},
                          {Check::DeflectionAt, 0, 1000 * P * c * c * (c + L) / (3 * kEI)},
                          {Check::DeflectionAt, 3200, -1000 * P * c * L * L / (16 * kEI)}}});
    }
    {
        // simple span, applied moment (M jumps by M0 at the load)
        const double M0 = 10, L = 4000, a = 1000, x = 2000;
        // K comes from integrating the moment twice and holds for x to the right of the applied
        // moment. For a = 1000 and x = 2000 it is -1.8e10, which gives a downward deflection of
        // 7.5 mm.
        const double K = 3 * a * a * L + 3 * x * x * L - x * x * x - 2 * L * L * x - 3 * a * a * x;
        // The checks at 998 and 1002 sit on the points placed 2 mm either side of an applied
        // moment and must show the jump: -2.495 kNm before it and 7.495 kNm after it.
        cases.push_back({"simple span, applied moment", "4000", {{"M", "10", "1000"}},
                         {{Check::Reaction, 1, -1000 * M0 / L}, {Check::Reaction, 2, 1000 * M0 / L},
                          {Check::MomentAt, 2000, -M0 * x / L + M0},
                          {Check::MomentAt, 998, -M0 * 998 / L}, {Check::MomentAt, 1002, -M0 * 1002 / L + M0},
                          {Check::DeflectionAt, 2000, -1e6 * M0 * K / (6 * kEI * L)}}});
    }
    {
        // two equal spans, uniform load
        const double w = 10, L = 4000;
        // Reactions 15, 50 and 15 kN and a support moment of -20 kNm.
        cases.push_back({"two equal spans, uniform load", "4000 4000", {{"U", "10", ""}},
                         {{Check::Reaction, 1, 3 * w * L / 8000}, {Check::Reaction, 2, 10 * w * L / 8000},
                          {Check::Reaction, 3, 3 * w * L / 8000},
                          {Check::MomentAt, 4000, -w * L * L / 8 / 1e6},
                          {Check::DeflectionAt, 2000, w * L * L * L * L / (192 * kEI)}}});
    }
    {
        // two equal spans, central point load on the first span only
        const double P = 16, L = 4000;
        // Reactions 6.5, 11 and -1.5 kN. The unloaded span lifts off its far support, so a
        // reaction forced to be positive would fail here.
        cases.push_back({"two equal spans, point load on one span", "4000 4000", {{"P", "16", "2000"}},
                         {{Check::Reaction, 1, 13 * P / 32}, {Check::Reaction, 2, 11 * P / 16},
                          {Check::Reaction, 3, -3 * P / 32},
                          {Check::MomentAt, 4000, -3 * P * L / 32 / 1000},
                          {Check::MomentAt, 2000, 13 * P / 32 * L / 2 / 1000},
                          {Check::DeflectionAt, 2000, 23 * 1000 * P * L * L * L / (1536 * kEI)}}});
    }
    {
        // two equal spans, uniform load on the first span only
        const double w = 10, L = 4000;
        // Reactions 17.5, 25 and -2.5 kN add up to the 40 kN on the first span; the moment of -10
        // kNm is half that with both spans loaded.
        cases.push_back({"two equal spans, uniform load on one span", "4000 4000", {{"U", "10", "0 4000"}},
                         {{Check::Reaction, 1, 7 * w * L / 16000}, {Check::Reaction, 2, 5 * w * L / 8000},
                          {Check::Reaction, 3, -w * L / 16000},
                          {Check::MomentAt, 4000, -w * L * L / 16 / 1e6}}});
    }
    {
        // left overhang before two equal spans, point load at its free end:
        // the root moment -Pc carries over to the next support as +Pc/4
        const double P = 10, c = 1000, L = 4000;
        // Reactions 13.125, -3.75 and 0.625 kN add up to the 10 kN applied. The tip deflection has
        // two parts, 3.33 mm from bending of the overhang and 11.67 mm from rotation at its root,
        // 15 mm together.
        cases.push_back({"left overhang before two spans, load at its free end", "-1000 4000 4000", {{"P", "10", "0"}},
                         {{Check::Reaction, 2, P + 5 * P * c / (4 * L)}, {Check::Reaction, 3, -3 * P * c / (2 * L)},
                          {Check::Reaction, 4, P * c / (4 * L)},
                          {Check::MomentAt, 1000, -P * c / 1000},
                          {Check::MomentAt, 5000, P * c / 4 / 1000},
                          {Check::DeflectionAt, 0,
                           1000 * P * c * c * c / (3 * kEI) + 1000 * 7 * P * c * c * L / (24 * kEI)}}});
    }
    {
        // two equal spans, triangular load rising from 0 to w over the first:
        // right end rotation of that span 8wL^3/360EI, so 2 MB (2L) = 48wL^3/360
        // and MB = wL^2/30
        const double w = 6, L = 4000, MB = w * L * L / 30;
        // The left support would carry wL/6 = 4000 N of the triangle on a simple span; the support
        // moment of 3.2e6 N mm takes 800 N off it, leaving 3200 N. The same 800 N pulls down on
        // the far support.
        const double RA = w * L / 6 - MB / L, RC = -MB / L;
        // The magnitude text gives the values at the two ends of the load. At x = 2000 the
        // intensity is half of w, so 3000 N lie to the left and the shear there is 0.2 kN.
        cases.push_back({"two equal spans, triangular load on one span", "4000 4000", {{"U", "0 6", "0 4000"}},
                         {{Check::Reaction, 1, RA / 1000}, {Check::Reaction, 3, RC / 1000},
                          {Check::Reaction, 2, (w * L / 2 - RA - RC) / 1000},
                          {Check::ShearAt, 2000, (RA - w * 2000.0 * 2000 / (2 * L)) / 1000},
                          {Check::ShearAt, 6000, -RC / 1000},
                          {Check::MomentAt, 2000, (RA * 2000 - w * 2000.0 * 2000 * 2000 / (6 * L)) / 1e6},
                          {Check::MomentAt, 4000, -MB / 1e6},
                          {Check::DeflectionAt, 6000, -MB * L * L / (16 * kEI)}}});
    }
    {
        // two unequal spans, uniform load
        const double w = 8, L1 = 4000, L2 = 6000;
        // Unequal lengths enter by their cubes: 8 * (64e9 + 216e9) / (8 * 10000) = 28e6 N mm. That
        // leaves 9 kN at the left support and 19.33 kN at the right one of the 80 kN in total.
        const double MB = w * (L1 * L1 * L1 + L2 * L2 * L2) / (8 * (L1 + L2));
        const double RA = (w * L1 / 2 - MB / L1) / 1000;
        const double RC = (w * L2 / 2 - MB / L2) / 1000;
        cases.push_back({"two unequal spans, uniform load", "4000 6000", {{"U", "8", ""}},
                         {{Check::Reaction, 1, RA}, {Check::Reaction, 3, RC},
                          {Check::Reaction, 2, w * (L1 + L2) / 1000 - RA - RC},
                          {Check::MomentAt, 4000, -MB / 1e6},
                          {Check::DeflectionAt, 7000,
                           5 * w * L2 * L2 * L2 * L2 / (384 * kEI) - MB * L2 * L2 / (16 * kEI)}}});
    }
    {
        // three equal spans, uniform load
        const double w = 200, L = 6000;
        // The end moments of the middle span, 720 kNm each, take 3240 mm off a simple-span
        // deflection of 3375 mm. Only 135 mm remain, so the check is sensitive to small errors in
        // the support moments.
        cases.push_back({"three equal spans, uniform load", "6000 6000 6000", {{"U", "200", ""}},
                         {{Check::Reaction, 1, 0.4 * w * L / 1000}, {Check::Reaction, 2, 1.1 * w * L / 1000},
                          {Check::MomentAt, 6000, -w * L * L / 10 / 1e6},
                          {Check::MomentAt, 12000, -w * L * L / 10 / 1e6},
                          {Check::DeflectionAt, 9000,
                           5 * w * L * L * L * L / (384 * kEI) - 2 * (w * L * L / 10) * L * L / (16 * kEI)}}});
    }
    {
        // three unequal spans, point load in the middle of the middle span
        const double P = 400, L1 = 3000, L2 = 5000, L3 = 4000, a = 2500, b = 2500;
        // In newtons, because the three-moment terms and kEI are in N and mm.
        const double PN = 1000 * P;
        // Both right-hand sides are 3.75e12 as the load is in the middle of its span. The solution
        // is 185.4 kNm over the left interior support and 156.8 kNm over the right one; they
        // differ because the outer spans do.
        const auto [MB, MC] = twoSupportMoments(L1, L2, L3, PN * a * b * (L2 + b) / L2, PN * a * b * (L2 + a) / L2);
        const double RA = -MB / L1 / 1000;
        const double RD = -MC / L3 / 1000;
        cases.push_back({"three unequal spans, point load", "3000 5000 4000", {{"P", "400", "5500"}},
                         {{Check::Reaction, 1, RA}, {Check::Reaction, 4, RD},
                          {Check::Reaction, 2, PN * b / L2 / 1000 + (MB - 0) / L1 / 1000 + (MB - MC) / L2 / 1000},
                          {Check::MomentAt, 3000, -MB / 1e6},
                          {Check::MomentAt, 8000, -MC / 1e6},
                          {Check::MomentAt, 5500, P * L2 / 4 / 1000 - (MB + MC) / 2 / 1e6},
                          {Check::DeflectionAt, 5500, PN * L2 * L2 * L2 / (48 * kEI) - (MB + MC) * L2 * L2 / (16 * kEI)}}});
    }
    {
        // a moment support: two spans over a 1 mm gap, uniform load
        const double w = 10, L = 4000;
        // The support is modelled as a 1 mm span, loaded like the others. By symmetry both its
        // ends have the same moment, so 2M(L+1) + M = w(L^3+1)/4. The result is 19.99 kNm,
        // slightly under the 20 kNm of a single support, a difference the tolerance does not hide.
        const double M = w * (L * L * L + 1) / (4 * (2 * L + 3));
        const double RA = (w * L / 2 - M / L) / 1000;
        // Supports 2 and 3 are the two edges of the gap. Each is expected to report the reaction
        // of the pair, about 50 kN, and not half of it.
        cases.push_back({"moment support between two spans", "4 R 4", {{"U", "10", ""}},
                         {{Check::Reaction, 1, RA}, {Check::Reaction, 4, RA},
                          {Check::Reaction, 2, w * (2 * L + 1) / 1000 - 2 * RA},
                          {Check::Reaction, 3, w * (2 * L + 1) / 1000 - 2 * RA},
                          {Check::MomentAt, 4000, -M / 1e6},
                          {Check::DeflectionAt, 2000, 5 * w * L * L * L * L / (384 * kEI) - M * L * L / (16 * kEI)}}});
    }
    {
        // a propped cantilever: a moment support (1 mm gap) at the member
        // start, uniform load on the span (span 2 of the list)
        const double w = 10, L = 4000;
        // The 1 mm gap holds the member start almost fixed: 2M(L+1) = wL^3/4 gives 19.995 kNm
        // where a perfectly fixed end would have 20.
        const double M = w * L * L * L / (8 * (L + 1));
        const double RB = (w * L / 2 - M / L) / 1000;
        // The gap is the first span, so the loaded one is span 2, it starts at position 1 and its
        // middle is at 2001. Supports 1 and 2 both report the whole reaction of the pair.
        cases.push_back({"propped cantilever", "R 4000", {{"U", "10", "2"}},
                         {{Check::Reaction, 3, RB}, {Check::Reaction, 1, w * L / 1000 - RB},
                          {Check::Reaction, 2, w * L / 1000 - RB},
                          {Check::MomentAt, 1, -M / 1e6},
                          {Check::DeflectionAt, 2001, 5 * w * L * L * L * L / (384 * kEI) - M * L * L / (16 * kEI)}}});
    }
    return cases;
}

} // namespace

// Sends each table entry through a new Beam, so no result of one member can pass for that of the
// next.
TEST(LoadApplication, BeamsAgreeWithClosedForms)
{
    for (const BeamCase& c : closedFormBeams()) {
        SCOPED_TRACE(c.name);
        Beam beam(QString::fromUtf8(c.spans));
        for (const auto& l : c.loads)
            beam.load(QString::fromUtf8(l[0]), QString::fromUtf8(l[1]), QString::fromUtf8(l[2]));
        beam.run();
        // Ends the whole test at the first member in error, since the checks below would read
        // points that may not hold results.
        ASSERT_FALSE(beam.error);
        for (const Check& k : c.checks) {
            // A failure shows the kind as its number: 0 reaction, 1 moment, 2 deflection, 3 shear.
            SCOPED_TRACE(testing::Message() << "check kind " << k.kind << " at " << k.where);
            switch (k.kind) {
            case Check::Reaction: expectRel(beam.R(k.where), k.expected); break;
            case Check::MomentAt: expectRel(beam.M(k.where), k.expected); break;
            case Check::DeflectionAt: expectRel(beam.D(k.where), k.expected); break;
            case Check::ShearAt: expectRel(beam.V(k.where), k.expected); break;
            }
        }
    }
}

TEST(LoadApplication, SupportMomentsOfALightLoadAreExact)
{
    // a light load gets support moments as exact as a heavy one
    const double w = 0.002, L = 5000;
    // The support moments are about 0.0054 and 0.0036 kNm, so the relative tolerance allows errors
    // of only some 5e-12. A solver that stopped iterating at a fixed absolute step would pass for
    // heavy loads and fail here.
    Beam beam(QStringLiteral("5000 5000 5000 5000"));
    beam.load(QStringLiteral("U"), QStringLiteral("0.002"), QString()).run();
    ASSERT_FALSE(beam.error);
    // four equal spans: 3 wL^2 / 28 over the first interior support, 2 wL^2 / 28 over the middle one
    expectRel(beam.M(5000), -3.0 * w * L * L / 28 / 1e6);
    expectRel(beam.M(10000), -2.0 * w * L * L / 28 / 1e6);
    expectRel(beam.M(15000), -3.0 * w * L * L / 28 / 1e6);
    // Half the span load, 5 N, less the 1.07 N that the first support moment takes away.
    expectRel(beam.R(1), (w * L / 2 - 3.0 * w * L * L / 28 / L) / 1000);
}

// An axis or span number without data must give a null pointer or an error flag, together with a
// prompt, and must not read past the stored data.
TEST(LoadApplication, AxisAndSpanNumbersOutOfRange)
{
    // Has to exist before the first call, as it collects the prompts the engine raises; their
    // order is compared below along with their text.
    ScriptedPrompts prompts;
    LoadEngineContext ctx;
    EXPECT_EQ(GetSartReaction(ctx, 3), nullptr);
    PutSartReaction(ctx, {}, 0);
    ContSpanRec spans;
    locrange start = -1, end = -1;
    bool err = false;
    // A member holds at most nine spans, so ten is the first number that can never be valid.
    get_start_end_location(10, start, end, err, spans);
    EXPECT_TRUE(err);
    EXPECT_EQ(prompts.texts(),
              (QStringList{QStringLiteral("No Axis Set in NewKelvraApld.GetSartReaction"),
                           QStringLiteral("No Axis Set in NewKelvraApld.PutSartReaction"),
                           QStringLiteral("While determinining the Start & end locations of the current span, the "
                                          "SPAN_N was found to be out of range")}));
}

// A span of length zero would lead to divisions by zero in the moment equations; it has to end in
// an error with a single prompt.
TEST(LoadApplication, ZeroSpansAndStiffnessAreErrorsNotNaNs)
{
    ScriptedPrompts prompts;
    // Created after the prompts object, so a message raised while the spans are read is caught as
    // well.
    Beam zero(QStringLiteral("4000 0 3000"));
    zero.load(QStringLiteral("U"), QStringLiteral("2"), QString()).run();
    EXPECT_TRUE(zero.error);
    EXPECT_EQ(prompts.asked().size(), 1);
    // A NaN compares unequal to everything, so this equality also rules out results spoiled by a
    // division by zero.
    for (const PointRec& p : zero.points)
        EXPECT_EQ(p.IntAct[Deflect].Values[1], 0.0);
}

TEST(LoadApplication, ShearStepsAtAPointLoad)
{
    Beam beam(QStringLiteral("4000"));
    beam.load(QStringLiteral("P"), QStringLiteral("10"), QStringLiteral("2000")).run();
    ASSERT_FALSE(beam.error);
    EXPECT_NEAR(beam.V(1000), 5.0, 1e-9);
    EXPECT_NEAR(beam.V(3000), -5.0, 1e-9);
    EXPECT_NEAR(beam.V(2000), 5.0, 1e-9);
    // Index 81 is 80 + 1: the first eighty places hold a value per base case and the following
    // ones the step at the point. The shear right of the load is therefore 5 - 10 = -5 kN, the
    // value found at 3000.
    EXPECT_NEAR(beam.at(2000).IntAct[Shear].Values[81], -10.0, 1e-9);
}

TEST(LoadApplication, PointsHoldValuesOnlyForTheCasesApplied)
{
    // two base cases: room for their left and right values, nothing for
    // the eighty a point could hold or the actions no load gives
    Beam beam(QStringLiteral("3000 3000"));
    beam.load(QStringLiteral("U"), QStringLiteral("2"), QString())
        .load(QStringLiteral("P"), QStringLiteral("5"), QStringLiteral("1000"))
        .run();
    ASSERT_FALSE(beam.error);
    for (const PointRec& p : beam.points) {
        // With two base cases the highest index in use is 80 + 2. Deflections have no step at a
        // point, so they need just the first two places.
        EXPECT_LE(p.IntAct[Shear].Values.used(), 82);
        EXPECT_LE(p.IntAct[Moment].Values.used(), 82);
        EXPECT_LE(p.IntAct[Deflect].Values.used(), 2);
        EXPECT_EQ(p.IntAct[Axial].Values.used(), 0);
        EXPECT_EQ(p.IntAct[Hole].Values.used(), 0);
        // An index past the used part must read as zero rather than reach outside the storage.
        EXPECT_EQ(p.IntAct[Deflect].Values[80], 0.0);
    }
}

TEST(SpanList, SpansCantileversAndReactions)
{
    // Spans are signed, overhangs negative, while the total adds their absolute lengths: 600 +
    // 3600 + 3600 + 600 = 8400. Supports lists the boundaries that carry a reaction, so the free
    // ends 1 and 5 are absent there.
    struct Case {
        const char* text;
        std::vector<int> spans;
        int total;
        std::vector<int> supports;
    };
    // Small numbers are metres and large ones millimetres, so 4 5 and 4000 5000 give the same
    // member. An R stands for a span of 1 mm, which makes the second total 4200 + 1 + 3000 = 7201.
    const Case cases[] = {
        {"-600 3600 3600 -600", {-600, 3600, 3600, -600}, 8400, {2, 3, 4}},
        {"4.2 R 3.0", {4200, 1, 3000}, 7201, {1, 2, 3, 4}},
        {"4 5", {4000, 5000}, 9000, {1, 2, 3}},
        {"4000 5000", {4000, 5000}, 9000, {1, 2, 3}},
        {"SPN", {4800}, 4800, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LoadEngineContext ctx;
        ContSpanRec spans;
        VariablesArray v;
        // Read by the case that names SPN. The call also writes the total length back into this
        // variable, so it must be set again for every text.
        v[spn] = 4800;
        bool err = false;
        disect_spans(ctx, QString::fromUtf8(c.text), spans, v, err, 0.0, 1, true);
        ASSERT_FALSE(err);
        ASSERT_EQ(spans.NumSpans, c.spans.size());
        // The spans are stored from index 1, the expected list from 0.
        for (std::size_t k = 0; k < c.spans.size(); ++k)
            EXPECT_EQ(spans.Cont_span[static_cast<int>(k) + 1], c.spans[k]);
        EXPECT_EQ(spans.TotLength, c.total);
        EXPECT_EQ(v[spn], c.total);
        std::vector<int> supports;
        for (const TReactionRec& r : ctx.reactions[1])
            supports.push_back(r.SupportNo);
        EXPECT_EQ(supports, c.supports);
    }
    LoadEngineContext ctx;
    ContSpanRec spans;
    VariablesArray v;
    bool err = false;
    disect_spans(ctx, QStringLiteral("-600 3600 3600 -600"), spans, v, err, 0.0, 1, true);
    // Overhangs go back into the variables as positive lengths, and the numbered span variables
    // count only the spans between them, so the first full span is span1.
    EXPECT_EQ(v[ohl], 600);
    EXPECT_EQ(v[ohr], 600);
    EXPECT_EQ(v[span1], 3600);
    EXPECT_EQ(v[span2], 3600);
    disect_spans(ctx, QStringLiteral("4.2 R 3.0"), spans, v, err, 0.0, 1, true);
    // The reactions are indexed from 0, so index 2 is support 3, the far edge of the 1 mm gap.
    EXPECT_TRUE(ctx.reactions[1][2].PairSecond);

    // a text that does not evaluate leaves the spans alone
    const ContSpanRec before = spans;
    // Text that cannot be evaluated is not an error: the previous spans stay and the flag stays
    // false, unlike the ten spans below, which set the flag and raise a prompt.
    disect_spans(ctx, QStringLiteral("4000 /"), spans, v, err, 0.0, 1, true);
    EXPECT_EQ(spans, before);
    EXPECT_FALSE(err);

    // ten spans do not fit
    ScriptedPrompts prompts;
    disect_spans(ctx, QStringLiteral("1000 1000 1000 1000 1000 1000 1000 1000 1000 1000"), spans, v, err, 0.0, 1, true);
    EXPECT_TRUE(err);
    EXPECT_EQ(spans, before);
    EXPECT_EQ(prompts.asked().size(), 1);

    // span variables are metres whatever their size: a whole 12 m or 1 m is
    // no 12 mm span or 1 mm gap; a repeat count reads them in millimetres
    struct FromVariables {
        const char* text;
        std::vector<int> spans;
    };
    // The array holds millimetres but a text sees metres: SPAN1/2+0.5 is 12/2 + 0.5 = 6.5 m, or
    // 6500 mm. A text that scales by 1000 already arrives at millimetres, as in (4.8 - 0.8) * 1000
    // = 4000, and must not be scaled twice.
    for (const FromVariables& c : {FromVariables{"SPAN1 SPAN2", {12000, 1000}}, FromVariables{"SPAN1/2+0.5", {6500}},
                                   FromVariables{"2@SPAN1", {12000, 12000}}, FromVariables{"SPAN3 4", {4800, 4000}},
                                   FromVariables{"0-OHL SPAN1", {-1000, 12000}},
                                   // scaled to millimetres in the text: millimetres
                                   FromVariables{"SPAN1*1000", {12000}}, FromVariables{"SPAN3*1000 SPAN3", {4800, 4800}},
                                   FromVariables{"(SPAN3-0.8)*1000", {4000}}, FromVariables{"1000*SPAN2", {1000}},
                                   FromVariables{"SPAN3*1000/2", {2400}}, FromVariables{"SPAN1*1000/1000", {12000}},
                                   FromVariables{"0-OHL*1000 SPAN3*1000", {-1000, 4800}}}) {
        SCOPED_TRACE(c.text);
        // A new set for each text, because reading spans can write lengths back into the variables
        // and would change what the next text sees.
        VariablesArray lengths;
        lengths[span1] = 12000;
        lengths[span2] = 1000;
        lengths[span3] = 4800;
        lengths[ohl] = 1000;
        ContSpanRec fromVars;
        disect_spans(ctx, QString::fromUtf8(c.text), fromVars, lengths, err, 0.0, 1, false);
        ASSERT_EQ(fromVars.NumSpans, c.spans.size());
        for (std::size_t k = 0; k < c.spans.size(); ++k)
            EXPECT_EQ(fromVars.Cont_span[static_cast<int>(k) + 1], c.spans[k]);
    }

    // a pitched member: plan lengths along the slope
    disect_spans(ctx, QStringLiteral("3000"), spans, v, err, 60.0, 1, true);
    // The pitch is in degrees: 3000 / cos 60 = 6000.
    EXPECT_EQ(spans.Cont_span[1], 6000);
}

TEST(LocationCodes, PositionsFromLocationTexts)
{
    struct Case {
        const char* spans;
        const char* type;
        const char* text;
        std::vector<int> positions;
    };
    // In a number such as 2.25 the whole part names the span and the rest the fraction along it:
    // 3000 + 0.25 * 3000 = 3750, or 3751 with a 1 mm gap between. Below 1 it is a fraction of the
    // whole member, and a negative fraction counts back from the end, 6000 - 1500 = 4500. Repeats
    // stop at the member ends, and C9@600 goes out from the middle, first to the right and then to
    // the left.
    const Case cases[] = {
        {"6000", "P", "C9@600", {3000, 3600, 4200, 4800, 5400, 6000, 2400, 1800, 1200, 600, 0}},
        {"3000 3000", "U", "1", {0, 3000}},
        {"3000 3000", "P", "1", {3000}},
        {"3000 3000", "P", "0.5", {3000}},
        {"3000 3000", "P", "2.25", {3750}},
        {"3000 R 3000", "P", "2.25", {3751}},
        {"6000", "U", "0 2000 4000 6000", {0, 2000, 4000, 6000}},
        {"6000", "P", "1000 2@500", {1000, 1500, 2000}},
        // a repeat after a fraction or a position in a span counts on from there
        {"6000", "P", "0.5 2@500", {3000, 3500, 4000}},
        {"3000 3000", "P", "2.5 2@250", {4500, 4750, 5000}},
        {"6000", "P", "1200.0 2@300", {1200, 1500, 1800}},
        {"6000", "P", "C", {3000}},
        {"6000", "P", "0 9@1500", {0, 1500, 3000, 4500, 6000}},
        {"6000", "P", "-1000", {}},
        {"6000", "P", "-0.25", {4500}},
        {"6000", "P", "7", {}},
        {"6000", "P", "12.5", {12}},
        // a real between 9 and 10 that is no span number is a position in mm
        {"3000 3000", "P", "9.5", {9}},
        {"3000 3000", "P", "9.75 2@100", {9, 109, 209}},
        // one between the spans and 9 is the member end, or ends the text
        {"3000 3000", "P", "1000 5.5", {1000, 6000}},
        {"3000 3000", "P", "5.5 1000", {}},
        // relative values run up to the longest member
        {"100000", "P", "99000 2@500", {99000, 99500, 100000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spans << " / " << c.text);
        LoadEngineContext ctx;
        ContSpanRec spans;
        VariablesArray v;
        bool err = false;
        disect_spans(ctx, QString::fromUtf8(c.spans), spans, v, err, 0.0, 1, false);
        LocationArray locs;
        bool parsed = false;
        // A variable and not a temporary, since the call can rewrite the text it is given.
        QString text = QString::fromUtf8(c.text);
        AddLoadLocations(locs, 0, nullptr, err, false, false, QString::fromUtf8(c.type), spans, v, parsed, text);
        EXPECT_TRUE(parsed);
        EXPECT_FALSE(err);
        // Only the first Count entries of the array are positions; what lies behind them must not
        // be compared.
        const std::vector<int> got(locs.Pos.begin(), locs.Pos.begin() + locs.Count);
        EXPECT_EQ(got, c.positions);
    }
}

// A thread keeps the texts it has read: read again, on another member or
// with other variables, a text still gives the positions it gives there.
TEST(LocationCodes, TextsReadAgainGiveThePositionsOfTheirMember)
{
    struct Case {
        const char* spans;
        const char* text;
        double span1; // the variable SPAN1
        std::vector<int> positions;
    };
    // Neighbouring rows share the text but not the answer. The members 2000 4000 and 4000 2000
    // even have the same total length, so kept positions that were told apart by text and length
    // alone would give 1000 for both.
    const Case cases[] = {
        {"6000", "C", 0, {3000}},
        {"8000", "C", 0, {4000}},
        {"2000 4000", "1.5", 0, {1000}},
        {"4000 2000", "1.5", 0, {2000}},
        {"6000", "SPAN1*1000", 2.5, {2500}},
        {"6000", "SPAN1*1000", 4.0, {4000}},
    };
    // In the second round every text has been read before, also on the other members, so a stale
    // result from the first round would show.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.spans << " / " << c.text << " / " << c.span1);
            LoadEngineContext ctx;
            ContSpanRec spans;
            VariablesArray v;
            bool err = false;
            disect_spans(ctx, QString::fromUtf8(c.spans), spans, v, err, 0.0, 1, false);
            // Set after the spans are read, because that step may store the member's own length in
            // the same variable.
            v[span1] = c.span1;
            LocationArray locs;
            bool parsed = false;
            QString text = QString::fromUtf8(c.text);
            AddLoadLocations(locs, 0, nullptr, err, false, false, QStringLiteral("P"), spans, v, parsed, text);
            EXPECT_TRUE(parsed);
            EXPECT_FALSE(err);
            const std::vector<int> got(locs.Pos.begin(), locs.Pos.begin() + locs.Count);
            EXPECT_EQ(got, c.positions);
        }
    }
}

TEST(LocationCodes, PositionsOutsideAnyMemberAreReportedNotWrapped)
{
    struct Case {
        const char* text;
        std::vector<int> positions; // those added before the bad one
    };
    // Positions accepted before the bad one are kept: 1000 2@60000 adds 1000 and 61000 and stops
    // at 121000. A negative position of this size is reported too, whereas -1000 on a 6 m member
    // just gives no position.
    const Case cases[] = {
        // 5000 + 2147483000 passes the 32-bit range; wrapped, the next step
        // would land at 3704 mm
        {"5000 2@2147483000", {5000}},
        {"2000000000 2@2000000000", {}},
        {"1000 2@60000", {1000, 61000}},
        {"-150000", {}},
        {"250000.0", {}},
        {"150000 9@600", {}},
        {"0 9@300000", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // New for every text, so that the count of exactly one prompt applies to this text alone.
        ScriptedPrompts prompts;
        LoadEngineContext ctx;
        ContSpanRec spans;
        VariablesArray v;
        bool err = false;
        disect_spans(ctx, QStringLiteral("100000"), spans, v, err, 0.0, 1, false);
        LocationArray locs;
        bool parsed = false;
        QString text = QString::fromUtf8(c.text);
        // The call fails although parsed comes back true: the text could be read, only the
        // position it leads to is refused.
        EXPECT_FALSE(AddLoadLocations(locs, 0, nullptr, err, false, false, QStringLiteral("P"), spans, v, parsed, text));
        EXPECT_TRUE(parsed);
        EXPECT_TRUE(err);
        const std::vector<int> got(locs.Pos.begin(), locs.Pos.begin() + locs.Count);
        EXPECT_EQ(got, c.positions);
        ASSERT_EQ(prompts.asked().size(), 1);
        EXPECT_TRUE(prompts.asked().at(0).text.startsWith(QStringLiteral("The location %1 gives a position of ").arg(c.text)))
            << prompts.asked().at(0).text.toStdString();
    }
}

TEST(LocationCodes, MomentPointsAndPullBack)
{
    LoadEngineContext ctx;
    ContSpanRec spans;
    VariablesArray v;
    bool err = false;
    disect_spans(ctx, QStringLiteral("6000"), spans, v, err, 0.0, 1, false);
    LocationArray locs;
    std::vector<locrange> marks;
    bool parsed = false;
    QString text = QStringLiteral("2000 6000");
    // Both flags are set here and clear in the other direct calls. Together they pull a position
    // at the member end back by 1 mm, 6000 to 5999, and add points 2 mm either side of each
    // position. These follow after all load positions, and 6001 is dropped as it lies past the
    // member.
    AddLoadLocations(locs, 0, &marks, err, true, true, QStringLiteral("M"), spans, v, parsed, text);
    const std::vector<int> got(locs.Pos.begin(), locs.Pos.begin() + locs.Count);
    EXPECT_EQ(got, (std::vector<int>{2000, 5999, 1998, 2002, 5997}));
    // no point 2 mm past the member end
}

TEST(LocationCodes, PartialLiveLoadPatch)
{
    LoadEngineContext ctx;
    ContSpanRec spans;
    VariablesArray v;
    bool err = false;
    disect_spans(ctx, QStringLiteral("6000"), spans, v, err, 0.0, 1, false);
    struct Case {
        const char* text;
        std::vector<int> positions;
    };
    // The patch stays 1000 mm long and is centred on the given fraction, 3000 +/- 500 for 0.5.
    // Near an end it is shifted and not cut: 0.05 would run from -200 to 800 and becomes 0 to
    // 1000.
    for (const Case& c : {Case{"0.5", {2500, 3500}}, Case{"0.05", {0, 1000}}, Case{"0.99", {5000, 6000}}}) {
        SCOPED_TRACE(c.text);
        LocationArray locs;
        bool parsed = false;
        QString text = QString::fromUtf8(c.text);
        AddLoadLocations(locs, 600, nullptr, err, false, false, QStringLiteral("U"), spans, v, parsed, text);
        const std::vector<int> got(locs.Pos.begin(), locs.Pos.begin() + locs.Count);
        EXPECT_EQ(got, c.positions);
        // The text itself is replaced by the two ends of the patch, so whoever reads it next gets
        // plain positions in place of the fraction.
        EXPECT_EQ(text, QStringLiteral("%1 %2").arg(c.positions[0]).arg(c.positions[1]));
    }
}

TEST(LocationCodes, TooManyPointsIsAnErrorNotAnOverrun)
{
    ScriptedPrompts prompts;
    LoadEngineContext ctx;
    ContSpanRec spans;
    VariablesArray v;
    bool err = false;
    disect_spans(ctx, QStringLiteral("100000"), spans, v, err, 0.0, 1, false);
    LocationArray locs;
    // One short of the 400 places. The position 0 takes the last one, the first repeat at 100
    // finds no room, and the count must stop at 400.
    locs.Count = 399;
    bool parsed = false;
    QString text = QStringLiteral("0 9@100");
    AddLoadLocations(locs, 0, nullptr, err, false, false, QStringLiteral("P"), spans, v, parsed, text);
    EXPECT_TRUE(err);
    EXPECT_EQ(locs.Count, 400);
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked().at(0).text, QStringLiteral("Too many calculation points defined"));
}

// A load exactly on the last support is moved 1 mm into the span, to 3999, so 0.0025 kN reach the
// other support. The expected values would fail if the load stayed at 4000.
TEST(LoadApplication, PointLoadAtTheEndMovesInside)
{
    Beam beam(QStringLiteral("4000"));
    beam.load(QStringLiteral("P"), QStringLiteral("10"), QStringLiteral("4000")).run();
    ASSERT_FALSE(beam.error);
    EXPECT_NEAR(beam.R(2), 10.0 * 3999 / 4000, 1e-9);
    EXPECT_NEAR(beam.R(1), 10.0 * 1 / 4000, 1e-9);
}

TEST(LoadApplication, UdlPairsAndErrors)
{
    Beam beam(QStringLiteral("6000"));
    // Four locations are two loaded stretches, 0 to 2000 and 4000 to 6000, with nothing between
    // them: 2 kN/m over 4 m is 8 kN, shared equally by symmetry.
    beam.load(QStringLiteral("U"), QStringLiteral("2"), QStringLiteral("0 2000 4000 6000")).run();
    ASSERT_FALSE(beam.error);
    EXPECT_NEAR(beam.R(1) + beam.R(2), 8.0, 1e-9);
    EXPECT_NEAR(beam.R(1), 4.0, 1e-9);

    ScriptedPrompts prompts;
    Beam same(QStringLiteral("6000"));
    // A stretch of no length would carry no load at all, so it is reported instead of being
    // dropped silently.
    same.load(QStringLiteral("U"), QStringLiteral("2"), QStringLiteral("2000 2000")).run();
    EXPECT_TRUE(same.error);
    ASSERT_EQ(prompts.asked().size(), 1);
    EXPECT_EQ(prompts.asked().at(0).text,
              QStringLiteral("The start and end locations for a UDL are set to the same location.\n"
                             "Please check the locations of all UDL's"));

    Beam bad(QStringLiteral("6000"));
    bad.load(QStringLiteral("U"), QStringLiteral("1/0"), QString()).run();
    EXPECT_TRUE(bad.error);
    // The prompts object still holds the message of the beam before, so the newest one is taken.
    EXPECT_EQ(prompts.asked().last().text,
              QStringLiteral("Maths Error --- Divide by 0.0 in 1/0 in Uniform Load Formula"));
}

TEST(LoadApplication, ReactionOfACombination)
{
    Beam beam(QStringLiteral("4000"));
    beam.load(QStringLiteral("U"), QStringLiteral("2"), QString())
        .load(QStringLiteral("P"), QStringLiteral("10"), QStringLiteral("2000"))
        .run();
    ASSERT_FALSE(beam.error);
    BLC_array base, comb;
    // The factor arrays are indexed by base case number, from 1.
    base[1] = 1.0;
    comb[1] = 1.2;
    comb[2] = 1.5;
    bool err = false;
    // The left reactions are 4 kN from the uniform and 5 kN from the point load. With the factors
    // in use they give 4.8 + 7.5 = 12.3 kN; with that flag off, in the next call, the plain sum of
    // 9 kN.
    EXPECT_NEAR(Reaction(beam.ctx, 1, 2, 2, err, 0.0, false, false, true, 1, base, comb), 1.2 * 4 + 1.5 * 5, 1e-9);
    EXPECT_NEAR(Reaction(beam.ctx, 1, 2, 2, err, 0.0, false, false, false, 1, base, comb), 4 + 5, 1e-9);
    const double c = std::cos(30.0 * 3.1415926535897932385 / 180.0);
    // The first angle flag divides by the cosine of the pitch, 9 / 0.866 = 10.39 kN, and the
    // second multiplies by it, giving 7.79 kN.
    EXPECT_NEAR(Reaction(beam.ctx, 1, 2, 2, err, 30.0, true, false, false, 1, base, comb), 4 / c + 5 / c, 1e-9);
    EXPECT_NEAR(Reaction(beam.ctx, 1, 2, 2, err, 30.0, false, true, false, 1, base, comb), 4 * c + 5 * c, 1e-9);
}

TEST(LoadApplication, RoofLiveLoadFromArea)
{
    // The value is 1.8 / A + 0.12 with a minimum of 0.25: 0.30 for 10 m^2, while 20 m^2 would give
    // 0.21 and is raised. An area of 0 must return the minimum without dividing by it.
    EXPECT_NEAR(RoofLiveLoad(10.0), 0.30, 1e-12);
    EXPECT_NEAR(RoofLiveLoad(20.0), 0.25, 1e-12);
    EXPECT_NEAR(RoofLiveLoad(0.0), 0.25, 1e-12);

    // a 6 m span loaded 1 m wide: 6 m^2 of roof, 1.8 / 6 + 0.12 = 0.42 kPa
    Beam beam(QStringLiteral("6000"));
    beam.load(QStringLiteral("U"), QStringLiteral("RLL*1.0"), QString()).run();
    ASSERT_FALSE(beam.error);
    EXPECT_NEAR(beam.R(1), 0.42 * 6 / 2, 1e-9);

    // the loaded area counts every stretch the load is applied over
    struct Case {
        const char* mag;
        const char* loc;
        double area; // m^2
    };
    // Stretches add up, 1.5 + 1.0 + 1.5 = 4 m in the second row, and gaps between them do not
    // count. A width rising from 0 to 2 m over 3 m counts with its mean, 3 m^2.
    const Case cases[] = {
        {"RLL*1.0", "0 2000 4000 6000", 4.0},
        {"RLL*1.0", "0 1500 2000 3000 4500 6000", 4.0},
        {"RLL*0 RLL*2", "0 3000", 3.0},
        {"RLL*2", "3000", 6.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mag << " at " << c.loc);
        Beam b(QStringLiteral("6000"));
        b.load(QStringLiteral("U"), QString::fromUtf8(c.mag), QString::fromUtf8(c.loc)).run();
        ASSERT_FALSE(b.error);
        // kN on the member = the live load (kPa) times the loaded area
        EXPECT_NEAR(b.R(1) + b.R(2), (1.8 / c.area + 0.12) * c.area, 1e-9);
    }
}

// The roof live load a drawing of the loads takes for each load is the one
// the application used: 0.12 + 1.8 / A kPa over the running loaded area A,
// at least 0.25 kPa; other loads keep the design value of RLL.
TEST(LoadApplication, RoofLiveLoadsOfTheLoadsAreThoseApplied)
{
    // Repeats the rule independently of the engine. For 3.6 * 0.9 = 3.24 m^2 it gives 0.676 kPa;
    // with a pitch of 22 degrees the plan area falls to 3.0 m^2 and the load rises to 0.719 kPa.
    auto expected = [](double area) { return area > 0.0 ? std::max(0.12 + 1.8 / area, 0.25) : 0.25; };
    struct Case {
        const char* spans;
        const char* mag;
        double pitch;  // degrees
        double area;   // m^2: plan length x width loaded
    };
    const Case cases[] = {
        {"3600", "RLL*0.9", 0.0, 3.6 * 0.9},
        {"3600", "RLL*0.9", 22.0, 3.6 * 0.9 * std::cos(22.0 * 3.1415926535897932385 / 180.0)},
        {"1800", "RLL*2.4", 0.0, 1.8 * 2.4},
        {"1800", "RLL*8.0", 0.0, 1.8 * 8.0},   // above 13.85 m^2 the minimum of 0.25 kPa governs
        {"6000", "RLL*0.3", 0.0, 6.0 * 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mag << " over " << c.spans << " at " << c.pitch);
        Beam b(QString::fromUtf8(c.spans));
        // Has to be in place before the loads are set up, as the variables are handed over there.
        b.vars[rll] = 0.25; // the value a user picks for the variable
        // This first load does not name the roof live load. It must keep the picked 0.25 and add
        // nothing to the area counted for the second.
        b.load(QStringLiteral("U"), QStringLiteral("0.5"), QString())
            .load(QStringLiteral("U"), QString::fromUtf8(c.mag), QString());
        // Only the working list is needed here, so the loads are set up without run() and no
        // points or reactions are calculated.
        LoadLists::SetUpDynamicLoads(&b.loads, nullptr, b.error, b.second, b.first, false, nullptr, b.vars);
        ASSERT_FALSE(b.error);
        const double cosine = std::cos(c.pitch * 3.1415926535897932385 / 180.0);
        const auto roof = RoofLiveLoadsOf(b.first, b.spans, nullptr, b.vars, cosine);
        ASSERT_EQ(roof.size(), 2u);
        EXPECT_EQ(roof[0].RLL, 0.25);
        EXPECT_NEAR(roof[1].RLL, expected(c.area), 1e-12);
        EXPECT_EQ(roof[1].RLS, 0.0);
        EXPECT_GE(roof[1].RLL, 0.25);
    }

    // the area runs on over the loads naming the roof live load, in order
    Beam b(QStringLiteral("6000"));
    b.load(QStringLiteral("U"), QStringLiteral("RLL*1.0"), QString())
        .load(QStringLiteral("U"), QStringLiteral("RLL*0.5"), QString());
    LoadLists::SetUpDynamicLoads(&b.loads, nullptr, b.error, b.second, b.first, false, nullptr, b.vars);
    ASSERT_FALSE(b.error);
    const auto roof = RoofLiveLoadsOf(b.first, b.spans, nullptr, b.vars, 1.0);
    ASSERT_EQ(roof.size(), 2u);
    // The first load sees its own 6 m^2 and gets 0.42 kPa. The second adds 3 m^2, so it sees 9 m^2
    // and gets 0.32 kPa; swapping the loads would change both values.
    EXPECT_NEAR(roof[0].RLL, 0.12 + 1.8 / 6.0, 1e-12);
    EXPECT_NEAR(roof[1].RLL, 0.12 + 1.8 / 9.0, 1e-12);
    // and the member carries just these: 1 m and then 0.5 m loaded over 6 m
    Beam applied(QStringLiteral("6000"));
    applied.load(QStringLiteral("U"), QStringLiteral("RLL*1.0"), QString())
        .load(QStringLiteral("U"), QStringLiteral("RLL*0.5"), QString())
        .run();
    ASSERT_FALSE(applied.error);
    // Ties the two ways together: 0.42 kPa over 1 m by 6 m is 2.52 kN in case 1, and 0.32 over 0.5
    // m by 6 m is 0.96 kN in case 2.
    EXPECT_NEAR(applied.R(1, 1) + applied.R(2, 1), roof[0].RLL * 1.0 * 6.0, 1e-9);
    EXPECT_NEAR(applied.R(1, 2) + applied.R(2, 2), roof[1].RLL * 0.5 * 6.0, 1e-9);
}

TEST(LoadApplication, BaseCaseListNamesEachCaseAsItsNumberIsWritten)
{
    for (int count : {-3, 0, 1, 9, 10, 11, 40, 80, 95}) {
        QStringList expected;
        // The list ends at case 80 whatever the count asked for, and a count of zero or less gives
        // an empty list.
        for (int n = 1; n <= std::min(count, 80); ++n)
            expected << QString::number(n);
        EXPECT_EQ(NewKelvraApld::BaseCaseListOf(count), expected) << count;
    }
    // a list changed by its holder leaves the next one as it was
    QStringList changed = NewKelvraApld::BaseCaseListOf(12);
    changed[0].append(u'7');
    changed[11][1] = u'9';
    // Comes after the change to index 11, which no longer exists once an entry is removed.
    changed.removeAt(5);
    EXPECT_EQ(changed.first(), QStringLiteral("17"));
    EXPECT_EQ(changed.last(), QStringLiteral("19"));
    const QStringList again = NewKelvraApld::BaseCaseListOf(12);
    EXPECT_EQ(again.first(), QStringLiteral("1"));
    EXPECT_EQ(again.last(), QStringLiteral("12"));
    EXPECT_EQ(again.size(), 12);
}

TEST(LoadApplication, TwoContextsDoNotShareState)
{
    Beam a(QStringLiteral("4000 4000"));
    Beam b(QStringLiteral("3000"));
    // Both members are built and loaded before either is run, so state shared between the contexts
    // would mix their spans or loads.
    a.load(QStringLiteral("U"), QStringLiteral("10"), QString());
    b.load(QStringLiteral("P"), QStringLiteral("6"), QStringLiteral("1500"));
    a.run();
    b.run();
    EXPECT_NEAR(a.R(2), 50.0, 1e-6);
    EXPECT_NEAR(b.R(1), 3.0, 1e-12);
    EXPECT_EQ(a.ctx.reactions[1].size(), 3u);
    EXPECT_EQ(b.ctx.reactions[1].size(), 2u);
}

TEST(CalculationPoints, SourcesOrderAndFlags)
{
    Beam beam(QStringLiteral("3000 R 3000"));
    beam.load(QStringLiteral("P"), QStringLiteral("4"), QStringLiteral("4500"))
        .load(QStringLiteral("M"), QStringLiteral("2"), QStringLiteral("1000"));
    LoadLists::SetUpDynamicLoads(&beam.loads, nullptr, beam.error, beam.second, beam.first, false, nullptr, beam.vars);
    NotchList notches(1);
    notches[0].Nloc = 2500;
    notches[0].Ndep = 30;
    // Filled by hand because run() sets neither extra locations nor notches.
    ApplyAllLoadsInput in;
    in.BaseCaseList << QStringLiteral("1") << QStringLiteral("2");
    in.FirstLoads = &beam.first;
    in.Spans = beam.spans;
    in.Variables = beam.vars;
    in.E = kE;
    in.I = kI;
    in.Divisions = 2;
    in.ExtraLocations = {1500};
    in.Notches = &notches;
    ApplyAllLoads(beam.ctx, in, beam.points, beam.error);
    ASSERT_FALSE(beam.error);
    std::vector<int> dists;
    for (const PointRec& p : beam.points)
        dists.push_back(p.dist);
    // 998 to 1002 come from the moment, 1500 from both the division and the extra location, 2500
    // from the notch, 4500 from the point load and 4501 from halving the third span. Each position
    // appears once, supports past the start are negative, and the 1 mm gap gets no division point.
    EXPECT_EQ(dists, (std::vector<int>{0, 998, 1000, 1002, 1500, 2500, -3000, -3001, 4500, 4501, -6001}));
    // The points either side of the moment are its plot points, but the position of the moment
    // itself is not one.
    EXPECT_TRUE(beam.at(998).MomentPlotPoint);
    EXPECT_TRUE(beam.at(1002).MomentPlotPoint);
    EXPECT_FALSE(beam.at(1000).MomentPlotPoint);
    EXPECT_TRUE(beam.at(3000).IsMomentSupport);
    EXPECT_TRUE(beam.at(3001)._2ndMomentSupportPoint);
    EXPECT_FALSE(beam.at(3001).IsMomentSupport);
    ASSERT_EQ(beam.at(2500).PNotchData.size(), 1u);
    EXPECT_EQ(beam.at(2500).PNotchData[0].Ndep, 30.0);
    EXPECT_TRUE(beam.at(1500).PNotchData.empty());
    EXPECT_EQ(beam.at(1500).SN, 1);
    EXPECT_EQ(beam.at(3000).SN, 1);
    EXPECT_EQ(beam.at(3001).SN, 2);
    EXPECT_EQ(beam.at(4500).SN, 3);
    // the moment support pair carries one reaction for both supports
    EXPECT_DOUBLE_EQ(beam.R(2), beam.R(3));
    // Support 3 is left out on purpose: it repeats the reaction of support 2, and adding it would
    // count the pair twice. Case 1 holds just the 4 kN point load.
    EXPECT_NEAR(beam.R(1) + beam.R(2) + beam.R(4), 4.0, 1e-9);
}

TEST(CalculationPoints, ALocationThatDoesNotEvaluateSkipsTheLoad)
{
    Beam beam(QStringLiteral("4000"));
    beam.load(QStringLiteral("P"), QStringLiteral("4"), QStringLiteral("2000 /"))
        .load(QStringLiteral("P"), QStringLiteral("2"), QStringLiteral("1000"))
        .run();
    ASSERT_FALSE(beam.error);
    // The load is switched off in the working list and the analysis goes on without an error. Its
    // base case gives zero, and the second load still gives 2 * 3000 / 4000 = 1.5 kN.
    EXPECT_FALSE(beam.first[0].Calculate);
    EXPECT_NEAR(beam.R(1, 1), 0.0, 1e-12);
    EXPECT_NEAR(beam.R(1, 2), 1.5, 1e-12);
}

// Positions where only an applied moment puts a point are its moment plot
// points: one that another load, a division or a support also gives is not.
TEST(CalculationPoints, MomentPlotPointsAreThoseOnlyAMomentGives)
{
    struct Case {
        const char* spans;
        std::vector<std::array<const char*, 3>> loads;
        std::vector<int> plotPoints;
    };
    // These rows rely on the four divisions run() uses. 0.0005 of 4000 is 2 mm, so the points fall
    // on 0 and 4 and the start claims the first. A quarter of 4008 is 1002, which takes the point
    // after the moment. Moments at 2998 and 3002 share the support at 3000, leaving 2996 and 3004.
    const Case cases[] = {
        {"4000", {{"M", "2", "1000"}}, {998, 1002}},
        // the same positions in the same order from a point load: none
        {"4000", {{"P", "4", "1000 998 1002"}}, {}},
        {"4000", {{"M", "2", "1000"}, {"P", "4", "1002"}}, {998}},
        // two moments at one place give each of their points twice
        {"4000", {{"M", "2", "1000"}, {"M", "3", "1000"}}, {998, 1002}},
        // the point between moments 4 mm apart comes from both of them
        {"4000", {{"M", "2", "1000"}, {"M", "3", "1004"}}, {998, 1002, 1006}},
        // the member's start is a division point (2 mm from it)
        {"4000", {{"M", "2", "0.0005"}}, {4}},
        // a division point 2 mm after the moment
        {"4008", {{"M", "2", "1000"}}, {998}},
        // a support: the end of one span and the start of the next
        {"3000 3000", {{"M", "2", "3002"}, {"M", "2", "2998"}}, {2996, 3004}},
        // pulled back from the member's end, with no point past it
        {"4000", {{"M", "2", "4000"}}, {3997}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spans << ", " << c.loads.size() << " loads, first at " << c.loads[0][2]);
        Beam beam(QString::fromUtf8(c.spans));
        for (const auto& [typ, mag, loc] : c.loads)
            beam.load(QString::fromUtf8(typ), QString::fromUtf8(mag), QString::fromUtf8(loc));
        beam.run();
        ASSERT_FALSE(beam.error);
        std::vector<int> plotPoints;
        for (const PointRec& p : beam.points) {
            if (p.MomentPlotPoint)
                plotPoints.push_back(std::abs(p.dist));
        }
        EXPECT_EQ(plotPoints, c.plotPoints);
    }
}

// The division points are those of the member and divisions of each
// analysis, also after analyses of the same member with other divisions.
TEST(CalculationPoints, DivisionPointsOfEachAnalysis)
{
    struct Case {
        const char* spans;
        int divisions;
        std::vector<int> dists;
    };
    // The third row repeats the first after an analysis with two divisions, so points kept from
    // the row before would be wrong. The last row has the same total length but two spans, each
    // divided on its own.
    const Case cases[] = {
        {"4000", 4, {0, 1000, 2000, 3000, -4000}},
        {"4000", 2, {0, 2000, -4000}},
        {"4000", 4, {0, 1000, 2000, 3000, -4000}},
        {"2000 2000", 2, {0, 1000, -2000, 3000, -4000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spans << " in " << c.divisions);
        Beam beam(QString::fromUtf8(c.spans));
        beam.load(QStringLiteral("U"), QStringLiteral("1"), QString()).run(c.divisions);
        ASSERT_FALSE(beam.error);
        std::vector<int> dists;
        for (const PointRec& p : beam.points)
            dists.push_back(p.dist);
        EXPECT_EQ(dists, c.dists);
    }
}

TEST(CalculationPoints, APointPastTheMemberIsOfTheFirstSpan)
{
    Beam beam(QStringLiteral("2000 2000"));
    beam.load(QStringLiteral("M"), QStringLiteral("2"), QStringLiteral("5000.5"));
    LoadLists::SetUpDynamicLoads(&beam.loads, nullptr, beam.error, beam.second, beam.first, false, nullptr, beam.vars);
    ApplyAllLoadsInput in;
    // No base cases are named, since the test looks only at where the points are and not at
    // results.
    in.FirstLoads = &beam.first;
    in.Spans = beam.spans;
    in.Variables = beam.vars;
    in.E = kE;
    in.I = kI;
    ApplyAllLoads(beam.ctx, in, beam.points, beam.error);
    ASSERT_FALSE(beam.points.empty());
    // The location 5000.5 is cut to 5000, beyond the 4000 mm of the member. The point is still
    // made, and with it the one at 4998, but none follows at 5002.
    EXPECT_EQ(beam.points.back().dist, 5000);
    EXPECT_EQ(beam.points.back().SN, 1);
    EXPECT_EQ(beam.at(4998).SN, 1);
    EXPECT_EQ(beam.at(4000).SN, 2);
}

// The working room of the load application stays with the thread: an
// analysis after a larger one, with more spans, loads and points, gives
// what one on a thread of its own gives.
TEST(LoadApplication, AnAnalysisAfterALargerOneGivesTheSame)
{
    // Each call builds and runs the same member. It is returned on the heap so that the results
    // outlive the thread that made them.
    const auto small = [] {
        auto b = std::make_unique<Beam>(QStringLiteral("3000 R 2500"));
        b->load(QStringLiteral("M"), QStringLiteral("2"), QStringLiteral("1200"))
            .load(QStringLiteral("U"), QStringLiteral("3"), QString())
            .load(QStringLiteral("P"), QStringLiteral("5"), QStringLiteral("4000"))
            .run(3);
        return b;
    };
    std::unique_ptr<Beam> alone;
    // A new thread starts without working room from earlier analyses, which makes this the
    // reference. The join comes before any use of alone, so the two threads do not touch it at the
    // same time.
    std::thread([&] { alone = small(); }).join();
    Beam large(QStringLiteral("3600 4200 3000 4800 3900"));
    for (int n = 1; n <= 30; ++n) {
        const char* typ[] = {"U", "P", "M"};
        // The remainder cycles through the types starting with P, and the locations run from 600
        // to 18000 mm, all inside the 19500 mm of the five spans.
        large.load(QString::fromLatin1(typ[n % 3]), QString::number(n), QString::number(n * 600));
    }
    large.run(6);
    ASSERT_FALSE(large.error);
    // Runs on the same thread as the large member, where leftover spans, loads or points could
    // still be picked up.
    const std::unique_ptr<Beam> after = small();
    ASSERT_FALSE(alone->error);
    ASSERT_FALSE(after->error);
    // Equal sizes are required first, because the loop below indexes both lists with one counter.
    ASSERT_EQ(after->points.size(), alone->points.size());
    for (std::size_t i = 0; i < alone->points.size(); ++i)
        EXPECT_TRUE(after->points[i] == alone->points[i]) << "point " << i << " at " << alone->points[i].dist;
    ASSERT_EQ(after->ctx.reactions[1].size(), alone->ctx.reactions[1].size());
    for (std::size_t k = 0; k < alone->ctx.reactions[1].size(); ++k)
        EXPECT_TRUE(after->ctx.reactions[1][k].Values == alone->ctx.reactions[1][k].Values) << "support " << k + 1;
}

// A load's location text as read, and as placed, is kept for the next
// analysis: one after it gives the positions of its own text, member and
// variables.
TEST(CalculationPoints, TextsOfTheAnalysisBeforeAreReadAgainWhereTheyDiffer)
{
    struct Case {
        const char* spans;
        const char* text;
        double spacing; // the variable SPC
        std::vector<int> plotPoints;
    };
    // Order matters: neighbouring rows mostly differ in one thing, be it the text, the length, the
    // division into spans or the variable. The text 1 on 3000 3000 and on 2000 4000 has the same
    // total length, yet the end of span 1 moves from 3000 to 2000.
    const Case cases[] = {
        {"4000", "1000", 600, {998, 1002}},
        {"4000", "1000", 600, {998, 1002}},
        {"4000", "1500", 600, {1498, 1502}},
        {"4000", "C", 600, {1998, 2002}},
        {"6000", "C", 600, {2998, 3002}},
        {"2000 4000", "C", 600, {2998, 3002}},
        // the end of span 1 of members as long
        {"3000 3000", "1", 600, {2998, 3002}},
        {"2000 4000", "1", 600, {1998, 2002}},
        {"6000", "SPC", 600, {598, 602}},
        {"6000", "SPC", 900, {898, 902}},
        {"6000", "", 900, {}},
        {"6000", "1500", 900, {1498, 1502}},
    };
    // The second round also puts the first row after the last, and meets every text again after
    // others have been read.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.spans << " / " << c.text << " / " << c.spacing);
            Beam beam(QString::fromUtf8(c.spans));
            // Replaces the 600 from the constructor before the loads are set up, so that a
            // location naming SPC is placed with this row's value: 900 gives 898 and 902.
            beam.vars[spc] = c.spacing;
            beam.load(QStringLiteral("M"), QStringLiteral("2"), QString::fromUtf8(c.text)).run();
            ASSERT_FALSE(beam.error);
            std::vector<int> plotPoints;
            for (const PointRec& p : beam.points) {
                if (p.MomentPlotPoint)
                    plotPoints.push_back(std::abs(p.dist));
            }
            EXPECT_EQ(plotPoints, c.plotPoints);
        }
    }
}
