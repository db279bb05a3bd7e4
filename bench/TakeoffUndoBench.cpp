// Undo snapshots of a three-floor job of 2,000 objects.

#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TUndoDataClass.h"

#include <benchmark/benchmark.h>

namespace {

// A three-floor job of 2,000 objects: external and internal walls, posts,
// construction lines, leader texts, services, floor beams, lintels, joist
// areas (four boundaries and twenty joists each) and sheeting areas in turn.
void fill(TTakeoffData& job)
{
    job.PutNumberOfFloors_(3);
    job.CacScale(800, 1200, 20);
    TTakeoffElementData& elements = job.GetElementData();
    TTakeJoistData& joists = job.GetJoistData();
    for (int i = 0; i < 2000; ++i) {
        const int f = 1 + i % 3;
        const int x = (i * 37) % 20000, y = (i * 53) % 15000;
        switch (i % 10) {
        case 0:
            job.AddExternalData(QPoint(x, y), QPoint(x + 4000, y), f, QStringLiteral("Brick veneer"), QString(),
                                QString(), QString(), QStringLiteral("R"), false);
            break;
        case 1:
            job.AddInternalData(QPoint(x, y), QPoint(x, y + 2400), f, QStringLiteral("Frame"), QString(), QString(),
                                QString(), QStringLiteral("L"));
            break;
        case 2:
            job.AddPostsData(QPoint(x, y), QStringLiteral("P%1").arg(i), -1, f, QStringLiteral("90x90 F7"),
                             QStringLiteral("galvanised stirrup"), 90, 90);
            break;
        case 3:
            job.GetConstructData().AddConstructData(QPoint(x, y), QPoint(x + 3000, y), job.LastMark, f, &job);
            break;
        case 4:
            job.GetTextData().AddNewLeader(QPoint(x, y), QPoint(x + 500, y + 500), f, KXFont());
            job.GetTextData().PutLeaderText(QStringLiteral("Check bearing under post"));
            break;
        case 5:
            job.AddNewServiceData(QStringList{QStringLiteral("%1 %2").arg(x).arg(y),
                                              QStringLiteral("%1 %2").arg(x + 2000).arg(y),
                                              QStringLiteral("%1 %2").arg(x + 2000).arg(y + 1500)},
                                  f);
            job.PutServiceServiceWidth(100);
            break;
        case 6:
        case 7: {
            TElementList& list = i % 10 == 6 ? *elements.GetFloorBeamstartPtr(f) : *elements.GetLintelsstartPtr(f);
            PElementData e = elements.AddElementPtr(list, nullptr, -1, job.LastMark, true, f);
            e->Mark = QStringLiteral("B%1").arg(i);
            e->EnteredStartPoint = e->StartActualCo_ord = QPoint(x, y);
            e->EnteredEndPoint = e->EndActualCo_ord = QPoint(x + 3600, y);
            e->Material = QStringLiteral("Radiata Pine");
            e->Grade = QStringLiteral("F5");
            e->Depth = QStringLiteral("190");
            e->Width = QStringLiteral("45");
            e->MemberOK = true;
            break;
        }
        case 8: {
            const QString X0 = QString::number(x), X1 = QString::number(x + 4000);
            const QString Y0 = QString::number(y), Y1 = QString::number(y + 9000);
            const QStringList lines{"1 " + X0 + ' ' + Y0 + ' ' + X1 + ' ' + Y0 + " 0",
                                    "2 " + X1 + ' ' + Y0 + ' ' + X1 + ' ' + Y1 + " 0",
                                    "3 " + X1 + ' ' + Y1 + ' ' + X0 + ' ' + Y1 + " 0",
                                    "4 " + X0 + ' ' + Y1 + ' ' + X0 + ' ' + Y0 + " 0"};
            joists.AddJoistArea(f, &lines, job.LastMark, nullptr, false, nullptr);
            PJoistData area = joists.GetJoistDataPtr();
            area->Mark = QStringLiteral("J%1").arg(i);
            area->Depth = QStringLiteral("240");
            area->Width = QStringLiteral("45");
            for (int j = 0; j < 20; ++j) {
                PJoistPointData p = TTakeJoistData::AddJoistPointData(false, false, false, 1, *area);
                p->JoistNumber = j + 1;
                p->StartActualPoint = p->StartActualDisplayPoint = QPoint(x + 225 + 450 * j, y);
                p->EndActualPoint = p->EndActualDisplayPoint = QPoint(x + 225 + 450 * j, y + 9000);
            }
            break;
        }
        default:
            job.GetTakeoffSheetingData().AddSheetingArea(QStringList{QString::number(job.LastMark)}, job.LastMark, f);
            break;
        }
    }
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
