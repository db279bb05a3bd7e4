#include "core/load/CombinationTotals.h"
#include "core/load/TDynamicLoadData.h"
#include "testsupport/FortyLoads.h"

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

} // namespace
