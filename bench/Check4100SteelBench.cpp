/*
 * Times the steel check alone: the fixture parses the spans, sets up the loads and applies them
 * once, and the resulting points go unchanged into each call of Check4100Steel. The steps of the
 * constructor feed one another, spans and variables first, then the load lists, then the points,
 * so their order matters. The critical record and the halted flag are new in each pass, while the
 * rest of the fixture is shared.
 */
#include "core/load/LoadLists.h"
#include "core/load/NewKelvraApld.h"
#include "core/load/TDynamicLoadData.h"
#include "engine/steel/KELVRA4100.h"

#include <benchmark/benchmark.h>

namespace {

// A two-span 310UB40.4 under dead and live load, about 200 points and 15
// strength and serviceability combinations.
struct TwoSpanUB {
    LoadEngineContext ctx;
    ContSpanRec spans;
    VariablesArray vars;
    TDynamicLoadData loads;
    TCurLoadList first, second;
    PointList points;
    TMemData md;
    TSteelData sd;
    TResData rest;
    THeadLabelArray labels;
    VariablesArray dv;
    // Used both to parse the spans and as an argument of the check, so the two see the same
    // member.
    QString spanText = QStringLiteral("6000 6000");

    TwoSpanUB()
    {
        bool err = false;
        NewKelvraApld::disect_spans(ctx, spanText, spans, vars, err, 0, 1, true);
        loads.PutBaseLoads(1, QStringLiteral("U"), QStringLiteral("8"), QString(), QString(), QString(), QString(),
                           QString(), true);
        loads.PutBaseLoads(2, QStringLiteral("U"), QStringLiteral("6"), QString(), QString(), QString(), QString(),
                           QString(), true);
        loads.PutNumOfBaseLoadCases(2);
        for (int c = 1; c <= 15; ++c) {
            for (const char* d : {"LS1", "LS2"}) {
                // The factors vary with the combination: c = 1 gives 1.21 and 1.48, c = 15 gives
                // 1.35 and 1.2. LS1 and LS2 receive the same pairs.
                loads.PutCF(c, 1, QString::fromLatin1(d), 1.2 + 0.01 * c);
                loads.PutCF(c, 2, QString::fromLatin1(d), 1.5 - 0.02 * c);
            }
        }
        loads.PutNumOfCombinations(QStringLiteral("LS1"), 15);
        loads.PutNumOfCombinations(QStringLiteral("LS2"), 15);
        // Needs the base loads, factors and counts entered above. Note the argument order, second
        // before first; only first goes on to ApplyAllLoads.
        LoadLists::SetUpDynamicLoads(&loads, nullptr, err, second, first, false, nullptr, vars);
        NewKelvraApld::ApplyAllLoadsInput in;
        in.BaseCaseList << QStringLiteral("1") << QStringLiteral("2");
        in.FirstLoads = &first;
        in.Spans = spans;
        in.Variables = vars;
        in.E = 200000;
        in.I = 86.4e6;
        in.Divisions = 100;
        NewKelvraApld::ApplyAllLoads(ctx, in, points, err);

        md.Mat_ = QStringLiteral("S");
        md.Axis = LA_Xaxis_;
        md.UseLS_ = true;
        md.PhiMoment = md.PhiShear = md.Phicomp = md.PhiTens = md.PhiBear = 0.9;
        md.DesStr1 = QStringLiteral("LS1");
        md.DesStr2 = QStringLiteral("LS2");
        rest.G13_[1] = rest.G13_[2] = rest.G13_[3] = 1.0;
        rest.BearLength_[1] = rest.BearLength_[2] = 100;
        sd.SteelTypeMark = UB;
        sd.SD_depth = 304; sd.SD_width = 165; sd.SD_Flange_thk = 10.2; sd.SD_Web_thk = 6.1;
        sd.SD_d = sd.sd_d1 = 283.6; sd.SD_csa = 5210; sd.SD_Ixx = 86.4e6; sd.SD_Zxx = 569e3; sd.SD_Sxx = 633e3;
        sd.SD_Rxx = 129; sd.SD_Iyy = 7.65e6; sd.SD_ryy = 38.3; sd.SD_Jxy = 157e3; sd.SD_Iw = 165e9;
        sd.sd_ymod = 200000; sd.SD_fyld = sd.SD_fyldweb = 320; sd.GradeValues = 320; sd.NumberOf = 1;
        // These go into dv, an array apart from vars, so the load set-up and the analysis above do
        // not see them.
        dv[lrtop] = 1500;
        dv[lrBot] = 3000;
    }
};

void BM_Check4100SteelTwoSpanUB(benchmark::State& state)
{
    // Built outside the loop, so that the parsing and load application are not timed.
    TwoSpanUB b;
    state.counters["points"] = double(b.points.size());
    for (auto _ : state) {
        CritRec crit;
        bool halted = false;
        KELVRA4100::Check4100Steel(b.points, nullptr, b.spans, b.md, b.rest, 0, crit, b.sd,
                                   QStringLiteral("100 100"), b.spanText, b.loads, nullptr, b.labels, b.labels, b.dv,
                                   halted, b.ctx);
        benchmark::DoNotOptimize(crit);
        // A check that halts may have done only part of its work, so its time is not reported as a
        // result.
        if (halted)
            state.SkipWithError("halted");
    }
}
BENCHMARK(BM_Check4100SteelTwoSpanUB)->Unit(benchmark::kMicrosecond);

} // namespace
