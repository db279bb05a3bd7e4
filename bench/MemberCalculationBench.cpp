#include "core/files/SuitePaths.h"
#include "engine/driver/tests/DriverMembers.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

// A two-span floor joist with 6 loads in 15 combinations.
struct Joist : DriverMember {
    QTemporaryDir dir;

    Joist()
        : DriverMember("3600 4200",
                       {beamLoad("A", "U", "0.4"), beamLoad("2", "U", "0.9"), beamLoad("3", "P", "1.8", "1800"),
                        beamLoad("4", "U", "0.6", "3600 7800"), beamLoad("5", "P", "2.2", "5700"),
                        beamLoad("6", "U", "0.3", "0 3600")},
                       250, 50, headings())
    {
        jobFolder = dir.path() + u'/';
        SuitePaths::setProgramFolder(jobFolder);
        comp.PutBM_Mark("J1");
        comp.PutSpacing(450);
        limitState = true;
    }

    static QStringList headings()
    {
        QStringList h{QStringLiteral("Dead")};
        for (int LC = 2; LC <= 15; ++LC)
            h << QStringLiteral("Case%1").arg(LC);
        return h;
    }

    bool calculate()
    {
        DriverMember::calculate();
        return x;
    }
};

void BM_CalculateTwoSpanJoist(benchmark::State& state)
{
    Joist j;
    if (!j.calculate())
        state.SkipWithError("the joist did not calculate");
    const PointList* points = j.calc.GetXPNstartLoc_(0);
    state.counters["points"] = points ? static_cast<double>(points->size()) : 0.0;
    for (auto _ : state)
        benchmark::DoNotOptimize(j.calculate());
}
BENCHMARK(BM_CalculateTwoSpanJoist)->Unit(benchmark::kMillisecond);

// A size search: the same joist in 60 sizes.
void BM_SizeSearch60(benchmark::State& state)
{
    Joist j;
    for (auto _ : state) {
        for (int i = 0; i < 60; ++i) {
            TTimberRecord t = j.comp.GetTimberRecord();
            t.Depth = 100 + 25 * (i % 9);
            t.Width = i < 30 ? 50 : 75;
            j.comp.PutTimberRecord(t);
            benchmark::DoNotOptimize(j.calculate());
        }
    }
}
BENCHMARK(BM_SizeSearch60)->Unit(benchmark::kMillisecond);

} // namespace
