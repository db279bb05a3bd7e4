#include "core/load/CombinationTotals.h"
#include "core/load/NewKelvraApld.h"
#include "core/load/TDynamicLoadData.h"
#include "testsupport/FortyLoads.h"

#include <vector>

#include <benchmark/benchmark.h>

namespace {

// One call: the deflection factors of permissible-stress combination 3,
// with creep.
void BM_CombinationFactorsOneCall(benchmark::State& state)
{
    const TDynamicLoadData loads = fortyLoadData();
    TMemData member;
    member.Mat_ = QStringLiteral("T");
    bool err = false;
    for (auto _ : state) {
        const auto f = CombinationTotals::CombinationFactors(Deflect, 3, err, member, 12, false, loads, 40, 1);
        benchmark::DoNotOptimize(f.Count);
        benchmark::ClobberMemory();
    }
    if (err)
        state.SkipWithError("factors failed");
}
BENCHMARK(BM_CombinationFactorsOneCall);

// The 30 calls of one five-span analysis: five combinations of shear,
// moment and deflection of the permissible-stress set, shear and moment of
// the strength set and deflection of the serviceability set.
void BM_CombinationFactorsOfAnAnalysis(benchmark::State& state)
{
    const TDynamicLoadData loads = fortyLoadData();
    TMemData member;
    member.Mat_ = QStringLiteral("T");
    bool err = false;
    for (auto _ : state) {
        int count = 0;
        for (int set = 0; set < 3; ++set) {
            for (int k = 1; k <= 5; ++k) {
                for (ActType a : {Shear, Moment, Deflect}) {
                    if ((set == 1 && a == Deflect) || (set == 2 && a != Deflect))
                        continue;
                    const auto f = CombinationTotals::CombinationFactors(a, k, err, member, 12, set > 0, loads, 40, 1);
                    count += f.Count;
                    benchmark::ClobberMemory();
                }
            }
        }
        benchmark::DoNotOptimize(count);
    }
    if (err)
        state.SkipWithError("factors failed");
}
BENCHMARK(BM_CombinationFactorsOfAnAnalysis);

// The totals of the same 30 calls along the points of the five-span
// member, its loads applied once beforehand.
void BM_TotalsOfAnAnalysis(benchmark::State& state)
{
    const TDynamicLoadData loads = fortyLoadData();
    TMemData member;
    member.Mat_ = QStringLiteral("T");
    LoadEngineContext ctx;
    ContSpanRec spans;
    VariablesArray vars;
    vars[spc] = 600;
    bool err = false;
    NewKelvraApld::disect_spans(ctx, QStringLiteral("3600 4200 3000 4800 3900"), spans, vars, err, 0.0, 1, true);
    TCurLoadList first, second;
    LoadLists::SetUpDynamicLoads(&loads, nullptr, err, second, first, false, nullptr, vars);
    NewKelvraApld::ApplyAllLoadsInput in;
    for (int n = 1; n <= 40; ++n)
        in.BaseCaseList << QString::number(n);
    in.FirstLoads = &first;
    in.Spans = spans;
    in.Variables = vars;
    in.E = 12000;
    in.I = 2.5e8;
    in.Divisions = 4;
    PointList points;
    NewKelvraApld::ApplyAllLoads(ctx, in, points, err);
    std::vector<double> totals;
    for (auto _ : state) {
        double sum = 0.0;
        for (int set = 0; set < 3; ++set) {
            for (int k = 1; k <= 5; ++k) {
                for (ActType a : {Shear, Moment, Deflect}) {
                    if ((set == 1 && a == Deflect) || (set == 2 && a != Deflect))
                        continue;
                    const auto f = CombinationTotals::CombinationFactors(a, k, err, member, 12, set > 0, loads, 40, 1);
                    CombinationTotals::GetTotalsAtPoints(a, k, false, f, points, totals);
                    sum += totals[0];
                }
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    if (err)
        state.SkipWithError("totals failed");
}
BENCHMARK(BM_TotalsOfAnAnalysis);

// The same 30 calls right after the loads are applied anew each time, as
// in an analysis: the table and points come fresh from the application
// (only the calls are timed).
void BM_TotalsAfterLoadApplication(benchmark::State& state)
{
    const TDynamicLoadData loads = fortyLoadData();
    TMemData member;
    member.Mat_ = QStringLiteral("T");
    bool err = false;
    std::vector<double> totals;
    for (auto _ : state) {
        state.PauseTiming();
        LoadEngineContext ctx;
        ContSpanRec spans;
        VariablesArray vars;
        vars[spc] = 600;
        NewKelvraApld::disect_spans(ctx, QStringLiteral("3600 4200 3000 4800 3900"), spans, vars, err, 0.0, 1, true);
        TCurLoadList first, second;
        LoadLists::SetUpDynamicLoads(&loads, nullptr, err, second, first, false, nullptr, vars);
        NewKelvraApld::ApplyAllLoadsInput in;
        for (int n = 1; n <= 40; ++n)
            in.BaseCaseList << QString::number(n);
        in.FirstLoads = &first;
        in.Spans = spans;
        in.Variables = vars;
        in.E = 12000;
        in.I = 2.5e8;
        in.Divisions = 4;
        PointList points;
        NewKelvraApld::ApplyAllLoads(ctx, in, points, err);
        state.ResumeTiming();
        double sum = 0.0;
        for (int set = 0; set < 3; ++set) {
            for (int k = 1; k <= 5; ++k) {
                for (ActType a : {Shear, Moment, Deflect}) {
                    if ((set == 1 && a == Deflect) || (set == 2 && a != Deflect))
                        continue;
                    const auto f = CombinationTotals::CombinationFactors(a, k, err, member, 12, set > 0, loads, 40, 1);
                    CombinationTotals::GetTotalsAtPoints(a, k, false, f, points, totals);
                    sum += totals[0];
                }
            }
        }
        benchmark::DoNotOptimize(sum);
        state.PauseTiming();
        points.clear();
        state.ResumeTiming();
    }
    if (err)
        state.SkipWithError("totals failed");
}
BENCHMARK(BM_TotalsAfterLoadApplication);

} // namespace
