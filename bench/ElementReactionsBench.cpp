/*
 * Measures how long the spans of 200 crossing floor members take to work out, together with their
 * applied reactions. The floor is built once, before the timing: two walls, then girders and beams
 * added to one and the same floor beam list. Each pass walks that list, asks every member for its
 * span and adds up the reactions the member then holds. The position of the walk is kept inside
 * the element data, so the span call and GetFloorBeamPtr both refer to the member last reached.
 */
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TTakeoffElementData.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A floor 20 m wide between two walls: 100 beams across it (bearing on
// the walls and on every girder under them) over 100 girders along it.
void buildFloor(TTakeoffData& job)
{
    TTakeoffWallData& walls = job.GetTakeoffWallData();
    QList<TWallData>& list = *walls.InternalList(1);
    for (int k = 0; k < 2; ++k) {
        PWallData w = walls.AddWallPtr(list, k + 1, -1, job.LastMark, false);
        // The walls are 90 thick and stand outside the floor: the lines at -90 and 20090 have
        // their inner faces at 0 and 20000, which leaves 20 m clear.
        const int x = k == 0 ? -90 : 20090;
        const int skin = k == 0 ? 0 : 20000;
        w->StartActualCo_ord = QPoint(x, -500);
        w->EndActualCo_ord = QPoint(x, 10500);
        w->StartIntActual = QPoint(skin, -500);
        w->EndIntActual = QPoint(skin, 10500);
        w->ExtSkin = 90;
        w->LoadBearing = true;
    }
    TTakeoffElementData& elements = job.GetElementData();
    TElementList& beams = *elements.GetFloorBeamstartPtr(1);
    for (int k = 0; k < 100; ++k) {
        PElementData g = elements.AddElementPtr(beams, nullptr, 1000 + k, job.LastMark, true, 1);
        g->Mark = QStringLiteral("G%1").arg(k + 1);
        // The last girder stands at 100 + 198 * 99 = 19702, so all of them lie between the walls.
        g->EnteredStartPoint = g->StartActualCo_ord = QPoint(100 + 198 * k, 0);
        g->EnteredEndPoint = g->EndActualCo_ord = QPoint(100 + 198 * k, 10000);
        g->StartIntActual = g->StartActualCo_ord + QPoint(45, 0);
        g->EndIntActual = g->EndActualCo_ord + QPoint(45, 0);
        // The girders name no wall at either end, unlike the beams below, which carry the wall
        // numbers 1 and 2 given above.
        g->LeftBearMark = g->RightBearMark = -1;
    }
    for (int k = 0; k < 100; ++k) {
        PElementData b = elements.AddElementPtr(beams, nullptr, 2000 + k, job.LastMark, true, 1);
        b->Mark = QStringLiteral("B%1").arg(k + 1);
        // The beams end at -45 and 20045, the middle of each wall. The last lies at 50 + 99 * 99 =
        // 9851, within the girders' length of 10000, so every beam crosses every girder: 10,000
        // crossings.
        b->EnteredStartPoint = b->StartActualCo_ord = QPoint(-45, 50 + 99 * k);
        b->EnteredEndPoint = b->EndActualCo_ord = QPoint(20045, 50 + 99 * k);
        b->StartIntActual = b->StartActualCo_ord + QPoint(0, 45);
        b->EndIntActual = b->EndActualCo_ord + QPoint(0, 45);
        b->LeftBearMark = 1;
        b->RightBearMark = 2;
    }
}

} // namespace

// Designing a floor asks every beam for its span, which rebuilds the
// applied reactions of the members bearing on it.
static void BM_AppliedReactionsOf200Beams(benchmark::State& state)
{
    QTemporaryDir folder;
    TTakeoffData job;
    buildFloor(job);
    TTakeoffElementData& elements = job.GetElementData();
    const QString system = folder.path() + QLatin1Char('/');
    for (auto _ : state) {
        int reactions = 0;
        for (bool on = elements.SetFloorBeamToStart(1); on; on = elements.SetNextFloorBeam()) {
            int minBearing = 0;
            // Has to come before the reactions are counted, since it is the call that rebuilds
            // them.
            elements.GetFloorBeamSpan(mct_Australia, 1, system, &job, true, true, minBearing);
            reactions += int(elements.GetFloorBeamPtr()->AppliedReactions.size());
        }
        benchmark::DoNotOptimize(reactions);
    }
}
BENCHMARK(BM_AppliedReactionsOf200Beams)->Unit(benchmark::kMillisecond);
