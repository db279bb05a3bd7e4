// Undo snapshots of a three-floor job of 2,000 objects.

#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TUndoDataClass.h"
#include "bench/BenchThreeFloorJob.h"

#include <benchmark/benchmark.h>

namespace {

// A three-floor job of 2,000 objects: external and internal walls, posts,
// construction lines, leader texts, services, floor beams, lintels, joist
// areas (four boundaries and twenty joists each) and sheeting areas in turn.
void fill(TTakeoffData& job)
{
    fillThreeFloorJob(job, {BenchObject::ExternalWall, BenchObject::InternalWall, BenchObject::Post,
                            BenchObject::ConstructionLine, BenchObject::Leader, BenchObject::Service,
                            BenchObject::FloorBeam, BenchObject::Lintel, BenchObject::JoistAreaWithJoists,
                            BenchObject::SheetingArea});
}

// The snapshot the plan editor takes after each change, with the store full
// so the oldest snapshot is freed each time.
void BM_UndoSnapshotThreeFloorJob(benchmark::State& state)
{
    TTakeoffData job;
    fill(job);
    TUndoDataClass undo;
    for (int i = 0; i < TUndoDataClass::Slots; ++i)
        undo.AddToUnDoList(job);
    for (auto _ : state)
        undo.AddToUnDoList(job);
}
BENCHMARK(BM_UndoSnapshotThreeFloorJob)->Unit(benchmark::kMillisecond);

// Records a snapshot shares with the job are copied on the job's next
// write. The screen points of every floor are recomputed after each change,
// writing every list of the job: with Arg 1 a snapshot precedes them, so
// the difference to Arg 0 is the whole cost of the snapshot.
void BM_UndoSnapshotAndScreenPoints(benchmark::State& state)
{
    TTakeoffData job;
    fill(job);
    TUndoDataClass undo;
    for (int i = 0; i < TUndoDataClass::Slots; ++i)
        undo.AddToUnDoList(job);
    for (auto _ : state) {
        if (state.range(0) != 0)
            undo.AddToUnDoList(job);
        for (int f = 1; f <= 3; ++f)
            job.CalcScreenCoordinate_(mct_Australia, 0, 0, f, QString());
    }
}
BENCHMARK(BM_UndoSnapshotAndScreenPoints)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// An undo: the job is emptied and refilled from the previous snapshot. Two
// snapshots are put back before each undo (not timed).
void BM_UndoRestoreThreeFloorJob(benchmark::State& state)
{
    TTakeoffData job;
    fill(job);
    TUndoDataClass undo;
    for (auto _ : state) {
        state.PauseTiming();
        undo.DisposeAll();
        undo.AddToUnDoList(job);
        undo.AddToUnDoList(job);
        state.ResumeTiming();
        undo.RestoreLastUndo(job);
    }
}
BENCHMARK(BM_UndoRestoreThreeFloorJob)->Unit(benchmark::kMillisecond);

} // namespace
