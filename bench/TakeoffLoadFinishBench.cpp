#include "model/takeoff/TTakeoffData.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TakeoffLoadFinish.h"
#include "bench/BenchThreeFloorJob.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A three-floor job of 2,000 objects: walls, posts, construction lines,
// leader texts, floor beams, lintels and joist areas in turn, the members
// in a timber the supplier has replaced, so the updated-timber check finds
// something on every member.
void fill(TTakeoffData& job)
{
    fillThreeFloorJob(job, {BenchObject::InternalWall, BenchObject::Post, BenchObject::ConstructionLine,
                            BenchObject::Leader, BenchObject::FloorBeam, BenchObject::Lintel, BenchObject::JoistArea});
}

void BM_OpenThreeFloorJobWithTimberCheck(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.path() + u'/';
    {
        QFile updates(dir.filePath(QStringLiteral("UpdateTimbers.DTA")));
        if (!updates.open(QIODevice::WriteOnly) ||
            updates.write("[Timbers]\nRadiata Pine~F5=Radiata Pine~MGP10\n") < 0) {
            state.SkipWithError("cannot write the updated timbers");
            return;
        }
        TTakeoffData job;
        fill(job);
        if (!job.Save(dir.filePath(QStringLiteral("BENCH")), path, false)) {
            state.SkipWithError("cannot save the job");
            return;
        }
    }
    TTakeoffSystemdata settings;
    TakeoffLoadFinish finish;
    finish.Context.TakeoffSystemData = &settings;
    finish.Context.DataBaseSystemPath = path;
    finish.Context.OrigionalDataBaseSystemPath = path;
    finish.CheckUpdatedTimbers = state.range(0) != 0;   // no chooser: updates found are declined
    for (auto _ : state) {
        TTakeoffData job;
        benchmark::DoNotOptimize(
            job.Load(path, QStringLiteral("BENCH"), path, nullptr, 800, 1200, 20, false, &finish));
    }
}
// 1: with the check (the case that counts); 0: the reading alone, for comparison
BENCHMARK(BM_OpenThreeFloorJobWithTimberCheck)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The same job of 2,000 floor beams alone: every beam looks for its
// bearings among all the others.
void BM_OpenThreeFloorJobOfFloorBeams(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.path() + u'/';
    {
        TTakeoffData job;
        fillThreeFloorJob(job, {BenchObject::FloorBeam});
        if (!job.Save(dir.filePath(QStringLiteral("BENCH")), path, false)) {
            state.SkipWithError("cannot save the job");
            return;
        }
    }
    TTakeoffSystemdata settings;
    TakeoffLoadFinish finish;
    finish.Context.TakeoffSystemData = &settings;
    finish.Context.DataBaseSystemPath = path;
    finish.Context.OrigionalDataBaseSystemPath = path;
    for (auto _ : state) {
        TTakeoffData job;
        benchmark::DoNotOptimize(
            job.Load(path, QStringLiteral("BENCH"), path, nullptr, 800, 1200, 20, false, &finish));
    }
}
BENCHMARK(BM_OpenThreeFloorJobOfFloorBeams)->Unit(benchmark::kMillisecond);

} // namespace
