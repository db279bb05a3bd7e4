#pragma once

#include "core/load/CombinationTotals.h"
#include "core/load/LoadLists.h"
#include "core/load/NewKelvraApld.h"
#include "core/load/TDynamicLoadData.h"

#include <QString>

#include <array>
#include <vector>

// Forty loads over a five-span member: uniform loads (some over the whole
// member), point loads, uniform loads and moments in turn, each as its
// type, magnitude and location texts.
inline std::vector<std::array<QString, 3>> fortyLoadTexts()
{
    std::vector<std::array<QString, 3>> loads;
    const char* types[] = {"U", "P", "U", "M"};
    for (int n = 1; n <= 40; ++n) {
        const QString typ = QString::fromLatin1(types[n % 4]);
        QString mag, loc;
        if (typ == u"U") {
            mag = QStringLiteral("%1*SPC").arg(0.5 + n * 0.1);
            loc = n % 8 == 0 ? QString() : QStringLiteral("%1 %2").arg(n * 300).arg(n * 300 + 2000);
        } else if (typ == u"P") {
            mag = QStringLiteral("%1").arg(2 + n * 0.25);
            loc = QStringLiteral("%1").arg(150 + n * 420);
        } else {
            mag = QStringLiteral("%1").arg(0.5 + n * 0.05);
            loc = QStringLiteral("%1").arg(400 + n * 410);
        }
        loads.push_back({typ, mag, loc});
    }
    return loads;
}

// The forty loads as the dynamic load data of a mark: creep texts "2" and
// "3", and five combinations in each of the three design sets with factors
// such as "1.10" and "0".
inline TDynamicLoadData fortyLoadData()
{
    TDynamicLoadData d;
    int n = 0;
    for (const auto& [typ, mag, loc] : fortyLoadTexts())
        d.PutBaseLoads(++n, typ, mag, loc, QStringLiteral("T"), QStringLiteral("2"), QStringLiteral("3"), QString(), true);
    d.PutNumOfBaseLoadCases(40);
    for (const QString& type : {QStringLiteral("PS1"), QStringLiteral("LS1"), QStringLiteral("LS2")}) {
        d.PutNumOfCombinations(type, 5);
        for (int k = 1; k <= 5; ++k) {
            for (int c = 1; c <= 40; ++c)
                d.PutCF(k, c, type, (c + k) % 3 == 0 ? 0.0 : 1.0 + 0.1 * k);
        }
    }
    return d;
}

// The forty loads applied over the five-span member "3600 4200 3000 4800
// 3900" (E 12000 MPa, I 2.5e8 mm^4, four divisions a span), every step of
// the analysis done as a member calculation does it.
struct FiveSpanAnalysis {
    LoadEngineContext ctx;
    ContSpanRec spans;
    VariablesArray vars;
    TCurLoadList first, second;
    PointList points;
    bool error = false;

    explicit FiveSpanAnalysis(const TDynamicLoadData& loads)
    {
        vars[spc] = 600;
        NewKelvraApld::disect_spans(ctx, QStringLiteral("3600 4200 3000 4800 3900"), spans, vars, error, 0.0, 1, true);
        LoadLists::SetUpDynamicLoads(&loads, nullptr, error, second, first, false, nullptr, vars);
        NewKelvraApld::ApplyAllLoadsInput in;
        in.BaseCaseList = NewKelvraApld::BaseCaseListOf(40);
        in.FirstLoads = &first;
        in.Spans = spans;
        in.Variables = vars;
        in.E = 12000;
        in.I = 2.5e8;
        in.Divisions = 4;
        NewKelvraApld::ApplyAllLoads(ctx, in, points, error);
    }
};

// The 30 combinations of the three design sets, each as call(action,
// combination, limitState): shear, moment and deflection of the five
// permissible-stress combinations, shear and moment of the strength set
// and deflection of the serviceability set.
template <typename Call>
void forEachDesignSetCombination(Call call)
{
    for (int set = 0; set < 3; ++set) {
        for (int k = 1; k <= 5; ++k) {
            for (ActType a : {Shear, Moment, Deflect}) {
                if ((set == 1 && a == Deflect) || (set == 2 && a != Deflect))
                    continue;
                call(a, k, set > 0);
            }
        }
    }
}

// The totals at the points of the 30 combinations, as a design of a timber
// member at 12 % moisture reads them, added up; error as the factors give it.
inline double designSetTotals(const TDynamicLoadData& loads, const TMemData& member, PointList& points,
                              std::vector<double>& totals, bool& error)
{
    double sum = 0.0;
    forEachDesignSetCombination([&](ActType a, int k, bool limitState) {
        const auto f = CombinationTotals::CombinationFactors(a, k, error, member, 12, limitState, loads, 40, 1);
        CombinationTotals::GetTotalsAtPoints(a, k, false, f, points, totals);
        for (double t : totals)
            sum += t;
    });
    return sum;
}
