#include "legacy/KelvracompInputDialogs/DldRules.h"

#include "core/load/TDynamicLoadData.h"

#include <benchmark/benchmark.h>

using namespace KelvracompInputDialogs::DldRules;

namespace {

// The grids of a full load data dialog: 80 base cases of every kind of
// magnitude, 15 combinations in each of the three methods with a factor
// for every base case, and ten deflection factor lines.
DldEntries fullEntries()
{
    TDynamicLoadData empty;
    DldEntries e = SetUpLoadData(empty, true);
    const char* types[] = {"D", "L", "W", "P", "U"};
    for (int r = 0; r < BaseCases; ++r) {
        BaseCaseRow& row = e.Rows[r];
        row.Type = QString::fromLatin1(types[r % 5]);
        switch (r % 4) {
        case 0: row.Magnitude = QStringLiteral("%1*SPC/1000+0.25*LW0").arg(0.5 + r); break;
        case 1: row.Magnitude = QStringLiteral("SU %1 %2 0 1.5").arg(r).arg(r + 1); break;
        case 2: row.Magnitude = QStringLiteral("R>B%1+R>C%1").arg(r); break;
        default: row.Magnitude = QStringLiteral("%1 SQRT(SPN) 'case %1").arg(r); break;
        }
        row.Location = QStringLiteral("0 SPN");
        row.J2 = r % 2 ? QStringLiteral("Y") : QStringLiteral("N");
    }
    for (MethodGrids& m : e.Methods) {
        for (int c = 1; c <= Combinations; ++c)
            for (int b = 1; b <= BaseCases; ++b)
                m.Factors[c][b] = FactorText(1.0 + (b % 3) * 0.25);
        for (int c = 0; c < Combinations; ++c) {
            m.Strength[c] = QString::number(1 + c % 3);
            m.Service[c] = QString::number(1 + c % 2);
        }
    }
    for (int l = 0; l < 10; ++l)
        e.DeflectionLines[l] = QStringLiteral("0.9 , %1, 0.8,SPN/300").arg(3000 + l * 100);
    for (int l = 0; l < 10; ++l)
        e.StrengthLines[l].Text = QStringLiteral("0.85");
    return e;
}

// OK: every check of the grids, then the write-back into the load data.
void BM_LoadDataOk(benchmark::State& state)
{
    const DldEntries entries = fullEntries();
    if (!FirstRefusal(entries).isEmpty()) {
        state.SkipWithError("the fixture is refused");
        return;
    }
    for (auto _ : state) {
        TDynamicLoadData loads;
        const bool accepted = Accept(entries, loads);
        benchmark::DoNotOptimize(accepted);
        benchmark::DoNotOptimize(loads.DLD.NumOfBaseLoadCases);
    }
}
BENCHMARK(BM_LoadDataOk)->Unit(benchmark::kMillisecond);

// The same with formulas the parser has not seen before in every round,
// as after the user typed them.
void BM_LoadDataOkNewFormulas(benchmark::State& state)
{
    DldEntries entries = fullEntries();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        for (int r = 0; r < BaseCases; r += 4)
            entries.Rows[r].Magnitude = QStringLiteral("%1*SPC/1000+0.25*LW0").arg(round * 100 + r);
        for (int l = 0; l < 10; ++l)
            entries.DeflectionLines[l] = QStringLiteral("0.9,%1,0.8,SPN/300").arg(round * 10 + l);
        TDynamicLoadData loads;
        state.ResumeTiming();
        const bool accepted = Accept(entries, loads);
        benchmark::DoNotOptimize(accepted);
    }
}
BENCHMARK(BM_LoadDataOkNewFormulas)->Unit(benchmark::kMillisecond);

} // namespace
