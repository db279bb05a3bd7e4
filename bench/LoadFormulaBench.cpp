#include "core/load/LoadLists.h"
#include "core/load/TDynamicLoadData.h"
#include "core/load/newkelvrapars.h"
#include "testsupport/FortyLoads.h"

#include <QString>

#include <array>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// Magnitudes, locations and span lists as the load dialogs write them.
const std::array<QString, 17> kTexts = {
    QStringLiteral("2.5"),
    QStringLiteral("0.9*SPC"),
    QStringLiteral("1.5 3"),
    QStringLiteral("2 3 1.5"),
    QStringLiteral("TAPERLOAD 2 4"),
    QStringLiteral("[>1.2*SPC,0.8]"),
    QStringLiteral("1200"),
    QStringLiteral("1200 3200"),
    QStringLiteral("2@1800"),
    QStringLiteral("C"),
    QStringLiteral("0.25"),
    QStringLiteral("1.5"),
    QString(),
    QStringLiteral("3600 4200 3000 4800 3900"),
    QStringLiteral("3000 4000 1 3500"),
    QStringLiteral("SPAN1*1000"),
    QStringLiteral("(SPN-OHL)/2+0.5*DEP"),
};

VariablesArray givenVariables()
{
    VariablesArray vars;
    vars[spn] = 4200;
    vars[spc] = 600;
    vars[ohl] = 300;
    vars[dep] = 240;
    vars[span1] = 3600;
    return vars;
}

// One text of the table, by its index.
void BM_ExpandText(benchmark::State& state)
{
    const QString& text = kTexts[static_cast<std::size_t>(state.range(0))];
    const VariablesArray vars = givenVariables();
    ParseResultRec r;
    for (auto _ : state) {
        benchmark::DoNotOptimize(newkelvrapars::expand(text, vars, r, true));
        benchmark::ClobberMemory();
    }
    state.SetLabel(('"' + text + '"').toStdString());
}
BENCHMARK(BM_ExpandText)->DenseRange(0, static_cast<int>(kTexts.size()) - 1);

// The whole table in turn; the time per text is the time over the count.
void BM_ExpandTable(benchmark::State& state)
{
    const VariablesArray vars = givenVariables();
    ParseResultRec r;
    std::vector<newkelvrapars::ResultUnit> units;
    for (auto _ : state) {
        for (const QString& text : kTexts) {
            benchmark::DoNotOptimize(newkelvrapars::expand(text, vars, r, state.range(0) != 0, units));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kTexts.size()));
}
BENCHMARK(BM_ExpandTable)->Arg(0)->Arg(1);

// The magnitude and location texts of the load engine benchmark's forty
// loads, each its own string as the load data holds them, as an analysis
// reads them again and again.
void BM_ExpandFortyLoadTexts(benchmark::State& state)
{
    std::vector<QString> texts;
    for (const auto& [typ, mag, loc] : fortyLoadTexts()) {
        texts.push_back(mag);
        texts.push_back(loc);
    }
    VariablesArray vars;
    vars[spc] = 600;
    ParseResultRec r;
    for (auto _ : state) {
        for (const QString& text : texts) {
            benchmark::DoNotOptimize(newkelvrapars::expand(text, vars, r, true));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}
BENCHMARK(BM_ExpandFortyLoadTexts);

void BM_CheckForMinorMaxVariables(benchmark::State& state)
{
    const QString text = QStringLiteral("[>1.2*SPC,0.8]");
    const VariablesArray vars = givenVariables();
    QString out;
    for (auto _ : state) {
        newkelvrapars::CheckForMinorMaxVariables(text, vars, true, out);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_CheckForMinorMaxVariables);

// The working loads of the load engine benchmark's forty loads, into new
// lists as an analysis makes them (their freeing counted in).
void BM_SetUpDynamicLoads(benchmark::State& state)
{
    const TDynamicLoadData loads = fortyLoadData();
    VariablesArray vars;
    vars[spc] = 600;
    for (auto _ : state) {
        TCurLoadList first, second;
        bool err = false;
        LoadLists::SetUpDynamicLoads(&loads, nullptr, err, second, first, false, nullptr, vars);
        benchmark::DoNotOptimize(first.size());
        benchmark::DoNotOptimize(err);
    }
}
BENCHMARK(BM_SetUpDynamicLoads);

// What the list of forty working records alone costs, made and freed with
// no load read: the floor under BM_SetUpDynamicLoads.
void BM_FortyFreshRecords(benchmark::State& state)
{
    for (auto _ : state) {
        TCurLoadList first;
        first.resize(40);
        benchmark::DoNotOptimize(first.size());
    }
}
BENCHMARK(BM_FortyFreshRecords);

// The same into lists kept from one set-up to the next.
void BM_SetUpDynamicLoadsAgain(benchmark::State& state)
{
    const TDynamicLoadData loads = fortyLoadData();
    VariablesArray vars;
    vars[spc] = 600;
    TCurLoadList first, second;
    for (auto _ : state) {
        bool err = false;
        LoadLists::SetUpDynamicLoads(&loads, nullptr, err, second, first, false, nullptr, vars);
        benchmark::DoNotOptimize(first.size());
        benchmark::DoNotOptimize(err);
    }
}
BENCHMARK(BM_SetUpDynamicLoadsAgain);

// The magnitude of each point and moment load of the forty.
void BM_GetPointLoad(benchmark::State& state)
{
    const TDynamicLoadData loads = fortyLoadData();
    VariablesArray vars;
    vars[spc] = 600;
    TCurLoadList first, second;
    bool err = false;
    LoadLists::SetUpDynamicLoads(&loads, nullptr, err, second, first, false, nullptr, vars);
    std::vector<const TCurLoadRec*> points;
    for (const TCurLoadRec& rec : first) {
        if (rec.Typ.view() != u"U")
            points.push_back(&rec);
    }
    for (auto _ : state) {
        double sum = 0.0;
        for (const TCurLoadRec* rec : points) {
            double magnitude = 0.0, position = 0.0;
            LoadLists::GetPointLoad(magnitude, *rec, vars, position);
            sum += magnitude + position;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
}
BENCHMARK(BM_GetPointLoad);

} // namespace
