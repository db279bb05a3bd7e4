/*
 * Times writing a three-floor job to disk and reading it back, the reading once with the caches
 * left as they are and once with IniFileCache emptied before each pass. Each benchmark has its own
 * temporary folder, and both loading cases save the job there before the clock starts.
 */
#include "bench/BenchThreeFloorJob.h"
#include "core/files/IniFileCache.h"
#include "model/takeoff/TTakeoffData.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_SaveThreeFloorJob(benchmark::State& state)
{
    QTemporaryDir dir;
    TTakeoffData job;
    fillThreeFloorJob(job);
    const QString base = dir.filePath(QStringLiteral("BENCH"));
    for (auto _ : state)
        benchmark::DoNotOptimize(job.Save(base, dir.path() + u'/', false));
}
BENCHMARK(BM_SaveThreeFloorJob)->Unit(benchmark::kMillisecond);

void BM_LoadThreeFloorJob(benchmark::State& state)
{
    QTemporaryDir dir;
    {
        TTakeoffData job;
        fillThreeFloorJob(job);
        job.Save(dir.filePath(QStringLiteral("BENCH")), dir.path() + u'/', false);
    }
    for (auto _ : state) {
        // A new job for each pass, so Load does not add to what an earlier pass read; building and
        // freeing it count in the time.
        TTakeoffData job;
        benchmark::DoNotOptimize(job.Load(dir.path() + u'/', QStringLiteral("BENCH"), dir.path() + u'/', nullptr,
                                          800, 1200, 20, false));
    }
}
BENCHMARK(BM_LoadThreeFloorJob)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The first reading of a job after the program starts: the files are on
// disk, nothing of them is held in memory yet.
void BM_FirstLoadThreeFloorJob(benchmark::State& state)
{
    QTemporaryDir dir;
    {
        TTakeoffData job;
        fillThreeFloorJob(job);
        job.Save(dir.filePath(QStringLiteral("BENCH")), dir.path() + u'/', false);
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Without this, later passes could be served from what an earlier one cached. The clock is
        // stopped, so the clearing is not measured.
        IniFileCache::clear();
        state.ResumeTiming();
        TTakeoffData job;
        benchmark::DoNotOptimize(job.Load(dir.path() + u'/', QStringLiteral("BENCH"), dir.path() + u'/', nullptr,
                                          800, 1200, 20, false));
    }
}
BENCHMARK(BM_FirstLoadThreeFloorJob)->Unit(benchmark::kMillisecond);

} // namespace
