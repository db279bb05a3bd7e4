#pragma once

#include "core/load/Kelvraatyp.h"
#include "core/load/LoadLists.h"

#include <QString>

#include <array>
#include <vector>

class TDynamicLoadData;

// Totals of the base-case actions of a calculation point under a load
// combination, the critical results of a member and the default deflection
// limits of a combination.
namespace CombinationTotals {

// The action at a point under Combination: base cases FirstBaseCase ..
// LastBaseCase with their factors of the design set ("PS1" without limit
// state, else "LS2" for deflections and "LS1" for the rest). Deflections
// take the creep factor j2 of timber and j9 of round timber. Also writes
// the point's share of non-creeping load, LoadRat (0.25 .. 1).
double GetTotalAtPt(ActType Action, int Combination, bool RightOnly, bool& ErrorFlag,
                    const TMemData& Member, double Moisture, bool LimitState, PointRec& Point,
                    const TDynamicLoadData& Loads, int LastBaseCase, int FirstBaseCase);

// The factors of one combination for one action kind, read once and used
// at every point (the factors are texts in the load data).
struct TCombinationFactors {
    // Per base case 1..80, read as a BLC_array is. It does not clear itself:
    // a TCombinationFactors constructed empty clears it, CombinationFactors
    // writes every entry.
    template <typename T>
    struct PerBaseCase {
        std::array<T, 80> items;

        T& operator[](int n)
        {
            Q_ASSERT(n >= 1 && n <= 80);
            return items[static_cast<std::size_t>(n - 1)];
        }
        const T& operator[](int n) const
        {
            Q_ASSERT(n >= 1 && n <= 80);
            return items[static_cast<std::size_t>(n - 1)];
        }
    };

    int First = 1;
    int Last = 0;
    PerBaseCase<double> Factor;    // 0: the base case takes no part
    PerBaseCase<bool> LongTerm;    // creep factor above 1
    // the base cases taking part, ascending, with their factors side by
    // side, so that a point's sum touches only those (0 after them)
    int Count = 0;
    std::array<int, 80> Case;
    std::array<double, 80> CaseFactor;
    std::array<bool, 80> CaseLongTerm;

    // no case taking part, everything 0
    TCombinationFactors() : Factor{}, LongTerm{}, Case{}, CaseFactor{}, CaseLongTerm{} {}
    // nothing written but First, Last and Count: for CombinationFactors,
    // which writes the rest
    struct Unfilled {};
    explicit TCombinationFactors(Unfilled) {}
};

TCombinationFactors CombinationFactors(ActType Action, int Combination, bool& ErrorFlag,
                                       const TMemData& Member, double Moisture, bool LimitState,
                                       const TDynamicLoadData& Loads, int LastBaseCase,
                                       int FirstBaseCase);

// GetTotalAtPt with the factors read beforehand.
double GetTotalAtPt(ActType Action, int Combination, bool RightOnly,
                    const TCombinationFactors& Factors, PointRec& Point);

// GetTotalAtPt at every point of a list, in list order: Totals[i] (and
// the LoadRat of point i) are what GetTotalAtPt gives point i, bit for
// bit. The sums of several points run side by side, each in base case
// order as GetTotalAtPt adds them.
void GetTotalsAtPoints(ActType Action, int Combination, bool RightOnly,
                       const TCombinationFactors& Factors, PointList& Points,
                       std::vector<double>& Totals);

// Keeps the governing design values and stress ratios of a point.
void critsave(int Combination, const ActArray<double>& DesignValues, CritRec& Crit,
              const PointRec& Point);

// The deflection limits of a combination from limit table Typ (1 or 2);
// false when the combination has no limit case.
bool SetDefLimits(int Combination, int Typ, const QString& DesignType, const TDynamicLoadData& Loads,
                  double& CantileverLimit, double& SpanRatio, double& MaxDeflection);

// Factored total of an action at a point for the member drawing; the
// axial values of a partner point at the same position are added.
double TotalPntActions(double& Left, double& Right, ActType Action, const PointRec* Partner,
                       const PointRec& Point, const BLC_array& CreepFactors,
                       const BLC_array& PartnerFactors, const BLC_array& Factors, int PartnerCount,
                       int Count);

} // namespace CombinationTotals
