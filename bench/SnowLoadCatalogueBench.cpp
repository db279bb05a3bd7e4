#include "programs/snow/SnowLoadCatalogue.h"

#include <benchmark/benchmark.h>

// The whole catalogue as the calculator shows it: every region's location
// list, and the Sg text of every entry, from a fresh catalogue. Target:
// under 5 ms.
static void BM_WholeSnowCatalogue(benchmark::State& state)
{
    int entries = 0;
    for (auto _ : state) {
        const SnowLoadCatalogue catalogue;
        entries = 0;
        for (const SnowLoadCatalogue::Region& region : catalogue.Regions())
            for (const QString& entry : catalogue.LocationEntries(region)) {
                const std::optional<double> sg =
                    catalogue.LocationSg(entry, region.Caption, region.Choice, region.Factor.value_or(0.0));
                QString shown = SnowLoadCatalogue::FormatSg(sg.value_or(0.0));
                benchmark::DoNotOptimize(shown);
                ++entries;
            }
    }
    state.counters["entries"] = entries;
}
BENCHMARK(BM_WholeSnowCatalogue)->Unit(benchmark::kMillisecond);
