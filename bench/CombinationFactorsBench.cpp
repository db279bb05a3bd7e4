#include "core/load/CombinationTotals.h"
#include "core/load/NewKelvraApld.h"
#include "core/load/TDynamicLoadData.h"
#include "testsupport/FortyLoads.h"

#include <memory>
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
        forEachDesignSetCombination([&](ActType a, int k, bool limitState) {
            const auto f = CombinationTotals::CombinationFactors(a, k, err, member, 12, limitState, loads, 40, 1);
            count += f.Count;
            benchmark::ClobberMemory();
        });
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
    FiveSpanAnalysis analysis(loads);
    PointList& points = analysis.points;
    bool err = analysis.error;
    std::vector<double> totals;
    for (auto _ : state) {
        benchmark::DoNotOptimize(designSetTotals(loads, member, points, totals, err));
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
        auto analysis = std::make_unique<FiveSpanAnalysis>(loads);
        err = err || analysis->error;
        PointList& points = analysis->points;
        state.ResumeTiming();
        benchmark::DoNotOptimize(designSetTotals(loads, member, points, totals, err));
        state.PauseTiming();
        analysis.reset();
        state.ResumeTiming();
    }
    if (err)
        state.SkipWithError("totals failed");
}
BENCHMARK(BM_TotalsAfterLoadApplication);

} // namespace
