/*
 * Prepares a beam for the timber checks by parsing its span text, filling a rectangular section by
 * hand and having the load engine work out the points. load() and the combination methods write
 * text into one shared load record, run() turns its base cases into points, and axis() hands
 * pointers to this state to the checks. Base cases must therefore be added before run(), while
 * combination factors can still change afterwards.
 */
#pragma once

#include "engine/timber/ZAVU1720.h"

#include "core/load/CombinationTotals.h"
#include "core/load/NewKelvraApld.h"
#include "core/load/TDynamicLoadData.h"

#include <QStringList>

#include <cmath>

// A timber member analysed by the load engine: spans, base cases of one
// permissible-stress combination (or several), points, and the member data
// of a sawn section filled by hand, as the member set-up would.
struct TimberBeam {
    LoadEngineContext engine;
    ContSpanRec spans;
    VariablesArray vars;
    TDynamicLoadData loads;
    TCurLoadList first;
    TCurLoadList second;
    PointList points;
    TMemData mem;
    TResData res;
    WorkStressRec basic;
    WorkStressRec capacity;
    ZAVU1720::TimberCalcContext ctx;
    bool error = false;
    int count = 0;
    double depth = 190.0;
    double width = 45.0;

    TimberBeam(const QString& spanText, double d = 190.0, double b = 45.0)
        : depth(d), width(b)
    {
        vars[spc] = 600;
        vars[dep] = d;
        vars[wid] = b;
        vars[lams] = 1;
        NewKelvraApld::disect_spans(engine, spanText, spans, vars, error, 0.0, 1, true);
        mem.Mat_ = QStringLiteral("T");
        mem.Depth_ = d;
        mem.Width_ = b;
        mem.EffectiveWidth_ = b;
        mem.CSA_ = b * d;
        // For the default 190 x 45 section this gives 270750 mm3, and the line below 25721250 mm4.
        mem.Zxx_ = b * d * d / 6.0;
        mem.Ixx_ = b * d * d * d / 12.0;
        mem.LamFactor_ = 1.0;
        mem.NumVertLams_ = 1;
        mem.Moisture_ = 12;
        mem.EMC = 12;
        mem.Grade_ = QStringLiteral("F17");
        // A modifier of 1 leaves a product unchanged, so a test sees just the factors it sets or
        // the check works out.
        for (int i = 1; i <= 33; ++i)
            mem.K_[i] = 1.0;
        mem.K12_[LA_bend_] = mem.K12_[LA_Xaxis_] = mem.K12_[LA_Yaxis_] = 1.0;
        // F17 basic working stresses
        basic = {17, 10.2, 1.45, 13, 5.6, 1.45, 14000, 930, 0, 0, 0};
        capacity = {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0};
        mem.EIyy_ = basic.Y_mod * d * b * b * b / 12.0;
        mem.EIxx_ = basic.Y_mod * mem.Ixx_;
        mem.GJxx_ = basic.G_mod * d * b * b * b / 3.0 * (1 - 0.63 * b / d);
        res.G13_[1] = res.G13_[2] = res.G13_[3] = 1.0;
        res.NumberofElements_ = 1;
        res.BearLength_[1] = res.BearLength_[2] = 0;
    }

    // A base case with creep factor j2 (seasoned and unseasoned alike).
    TimberBeam& load(const QString& typ, const QString& mag, const QString& loc, const QString& j2 = QStringLiteral("1"))
    {
        // Counting up first makes case numbers start at 1, as the list built in run() expects.
        ++count;
        loads.PutBaseLoads(count, typ, mag, loc, QStringLiteral("T"), j2, j2, QString(), true);
        loads.PutNumOfBaseLoadCases(count);
        return *this;
    }

    // Combination k: factor per base case, its k1, deflection limit set.
    TimberBeam& combination(int k, const QStringList& factors, const QString& k1, double maxDef = 20,
                            double ratio = 300)
    {
        for (int n = 1; n <= factors.size(); ++n)
            loads.PutCFstr(k, n, factors.at(n - 1), QStringLiteral("PS1"));
        loads.PutK1str(k, k1, QStringLiteral("PS1"));
        // The maximum keeps the count from shrinking when combinations are added out of order: 2
        // and then 1 still leaves 2.
        loads.PutNumOfCombinations(QStringLiteral("PS1"), std::max<int>(k, loads.GetNumOfCombinations(false, false)));
        loads.PutDeflectionLim(1, k, maxDef, ratio, maxDef / 2);
        return *this;
    }

    // The same in limit-state design: strength and serviceability sets.
    TimberBeam& combinationLS(int k, const QStringList& factors, const QString& k1, double maxDef = 20,
                              double ratio = 300)
    {
        for (const QString& type : {QStringLiteral("LS1"), QStringLiteral("LS2")}) {
            for (int n = 1; n <= factors.size(); ++n)
                loads.PutCFstr(k, n, factors.at(n - 1), type);
            loads.PutNumOfCombinations(type, std::max<int>(k, loads.GetNumOfCombinations(true, type == u"LS2")));
        }
        // k1 is stored under the strength set alone, while the factors go into both sets.
        loads.PutK1str(k, k1, QStringLiteral("LS1"));
        loads.PutDeflectionLim(1, k, maxDef, ratio, maxDef / 2);
        mem.UseLS_ = true;
        return *this;
    }

    // Has to be filled before run(), which passes it to the engine.
    std::vector<locrange> extraLocations;

    TimberBeam& run(int divisions = 8)
    {
        // Both lists have the same type, so swapping second and first would still compile; the
        // engine is then given first.
        LoadLists::SetUpDynamicLoads(&loads, nullptr, error, second, first, false, nullptr, vars);
        NewKelvraApld::ApplyAllLoadsInput in;
        in.Axis = 1;
        for (int n = 1; n <= count; ++n)
            in.BaseCaseList << QString::number(n);
        in.FirstLoads = &first;
        in.Spans = spans;
        in.Variables = vars;
        in.E = basic.Y_mod;
        in.I = mem.Ixx_;
        in.Divisions = divisions;
        in.ExtraLocations = extraLocations;
        NewKelvraApld::ApplyAllLoads(engine, in, points, error);
        return *this;
    }

    // The result points into this fixture, so it must not outlive it, and what a check writes
    // shows up in mem, res, ctx and points.
    ZAVU1720::TimberAxis axis()
    {
        ZAVU1720::TimberAxis a;
        a.Mem = &mem;
        a.Res = &res;
        a.Spans = &spans;
        a.Vars = &vars;
        a.Loads = &loads;
        a.Basic = &basic;
        a.Capacity = &capacity;
        a.Points = &points;
        a.Ctx = &ctx;
        a.Engine = &engine;
        a.BaseCases = count;
        return a;
    }

    // Compares absolute distances, because some points carry a negative dist. With support set, a
    // positive dist is passed over. No match returns points.size().
    std::size_t indexAt(int pos, bool support = false) const
    {
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (std::abs(points[i].dist) == pos && (!support || points[i].dist <= 0))
                return i;
        }
        return points.size();
    }
    // pos must be the position of an existing point.
    PointRec& at(int pos) { return points[indexAt(pos)]; }
};
