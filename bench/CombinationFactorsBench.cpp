#include "core/load/CombinationTotals.h"
#include "core/load/TDynamicLoadData.h"
#include "testsupport/FortyLoads.h"

#include <benchmark/benchmark.h>

namespace {

// The load data of the five-span analysis: 40 base cases with creep texts
// "2" and "3", and five combinations in each design set with factors such
// as "1.10" and "0".
TDynamicLoadData givenFortyLoads()
{
    TDynamicLoadData d;
    int n = 0;
    for (const auto& [typ, mag, loc] : fortyLoadTexts())
        d.PutBaseLoads(++n, typ, mag, loc, QStringLiteral("T"), QStringLiteral("2"), QStringLiteral("3"), QString(), true);
    d.PutNumOfBaseLoadCases(40);
    for (const QString& type : {QStringLiteral("PS1"), QStringLiteral("LS1"), QStringLiteral("LS2")}) {
        d.PutNumOfCombinations(type, 5);
        for (int k = 1; k <= 5; ++k) {
            for (int n = 1; n <= 40; ++n)
                d.PutCF(k, n, type, (n + k) % 3 == 0 ? 0.0 : 1.0 + 0.1 * k);
        }
    }
    return d;
}

// One call: the deflection factors of permissible-stress combination 3,
// with creep.
void BM_CombinationFactorsOneCall(benchmark::State& state)
{
    const TDynamicLoadData loads = givenFortyLoads();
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
    const TDynamicLoadData loads = givenFortyLoads();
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
