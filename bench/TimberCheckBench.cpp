/*
 * Times one check of a timber member by ZAVU1720::CHECKTimberMember. Member prepares the input in
 * a fixed order: the spans are split, the base loads and combinations are entered and turned into
 * load lists, and ApplyAllLoads then takes lists and spans to fill the calculation points. Section
 * and material values are put in directly. axis() bundles pointers to these fields, so the Member
 * must stay alive and in place while the bundle is in use.
 */
#include "engine/timber/ZAVU1720.h"

#include "core/load/NewKelvraApld.h"
#include "core/load/TDynamicLoadData.h"

#include <benchmark/benchmark.h>

namespace {

// A 190 x 45 F17 joist over four spans with 200 calculation points, four
// base cases and 15 permissible-stress combinations.
struct Member {
    LoadEngineContext engine;
    ContSpanRec spans;
    VariablesArray vars;
    TDynamicLoadData loads;
    TCurLoadList first, second;
    PointList points;
    TMemData mem;
    TResData res;
    WorkStressRec basic{17, 10.2, 1.45, 13, 5.6, 1.45, 14000, 930, 0, 0, 0};
    WorkStressRec capacity{1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0};
    ZAVU1720::TimberCalcContext ctx;

    Member()
    {
        bool error = false;
        // disect_spans is given these variables, so they are set before it is called.
        vars[spc] = 600;
        vars[dep] = 190;
        vars[wid] = 45;
        vars[lams] = 1;
        NewKelvraApld::disect_spans(engine, QStringLiteral("1500 1500 1500 1500"), spans, vars, error, 0.0, 1, true);
        const char* base[4][3] = {{"U", "1.2", ""}, {"U", "2.0", "500 2500"}, {"P", "3", "2250"}, {"P", "2", "4700"}};
        // Base cases are numbered from 1 but the table rows from 0, hence n - 1.
        for (int n = 1; n <= 4; ++n)
            loads.PutBaseLoads(n, QLatin1String(base[n - 1][0]), QLatin1String(base[n - 1][1]),
                               QLatin1String(base[n - 1][2]), QStringLiteral("T"), QStringLiteral("2"),
                               QStringLiteral("2"), QString(), true);
        loads.PutNumOfBaseLoadCases(4);
        loads.PutNumOfCombinations(QStringLiteral("PS1"), 15);
        for (int k = 1; k <= 15; ++k) {
            // Each combination leaves exactly one of the four cases without a factor. For k = 1
            // that is case 3, since 3 + 1 = 4, and the others get 1.05.
            for (int n = 1; n <= 4; ++n)
                loads.PutCFstr(k, n, (n + k) % 4 == 0 ? QString() : QString::number(1.0 + 0.05 * k), QStringLiteral("PS1"));
            loads.PutK1str(k, QStringLiteral("0.8"), QStringLiteral("PS1"));
            loads.PutDeflectionLim(1, k, 20, 300, 10);
        }
        // Builds first and second from loads, so it follows the last Put call; first is then
        // handed to ApplyAllLoads.
        LoadLists::SetUpDynamicLoads(&loads, nullptr, error, second, first, false, nullptr, vars);
        NewKelvraApld::ApplyAllLoadsInput in;
        in.Axis = 1;
        in.BaseCaseList = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
        in.FirstLoads = &first;
        in.Spans = spans;
        in.Variables = vars;
        in.E = 14000;
        // Width times depth cubed over 12, here 25721250. The 45.0 makes the whole product
        // floating point.
        in.I = 45.0 * 190 * 190 * 190 / 12;
        in.Divisions = 50;
        NewKelvraApld::ApplyAllLoads(engine, in, points, error);
        mem.Mat_ = QStringLiteral("T");
        mem.Depth_ = 190;
        mem.Width_ = mem.EffectiveWidth_ = 45;
        mem.CSA_ = 45 * 190;
        mem.Zxx_ = 45.0 * 190 * 190 / 6;
        mem.Ixx_ = in.I;
        mem.LamFactor_ = 1;
        mem.NumVertLams_ = 1;
        mem.Moisture_ = 12;
        mem.EMC = 12;
        mem.Grade_ = QStringLiteral("F17");
        // Factors 1 to 33 are set to 1.0, so as multipliers they change nothing.
        for (int i = 1; i <= 33; ++i)
            mem.K_[i] = 1.0;
        mem.K12_[LA_bend_] = mem.K12_[LA_Xaxis_] = mem.K12_[LA_Yaxis_] = 1.0;
        mem.EIyy_ = 14000 * 190 * 45.0 * 45 * 45 / 12;
        mem.EIxx_ = 14000 * in.I;
        // 0.63 * 45 is worked out first, so the division by 190 is not an integer one: 1 - 28.35 /
        // 190 is about 0.851. Written as 45 / 190 the ratio would be 0.
        mem.GJxx_ = 930 * 190 * 45.0 * 45 * 45 / 3 * (1 - 0.63 * 45 / 190);
        res.TopRest_ = 1;
        res.BotRest_ = 20000;
        res.XAxisRest_ = res.YaxisRest_ = 99999;
        res.G13_[1] = res.G13_[2] = res.G13_[3] = 1.0;
        res.NumberofElements_ = 1;
        res.BearLength_[1] = res.BearLength_[2] = 50;
    }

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
        a.BaseCases = 4;
        return a;
    }
};

void BM_CHECKTimberMember(benchmark::State& state)
{
    Member m;
    const ZAVU1720::TimberAxis a = m.axis();
    for (auto _ : state) {
        // The results start fresh in each pass, while the member behind the pointers in a is
        // shared by all passes.
        CritRec crit;
        QString failed;
        bool halt = false;
        ZAVU1720::CHECKTimberMember(a, 0, halt, {}, {}, nullptr, crit, true, QStringLiteral("B1"), nullptr, failed,
                                    QString());
        benchmark::DoNotOptimize(crit);
    }
    // Shows how many calculation points the measured time covers.
    state.counters["points"] = double(m.points.size());
}
BENCHMARK(BM_CHECKTimberMember)->Unit(benchmark::kMicrosecond);

} // namespace
