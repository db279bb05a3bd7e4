// Screen coordinates, a snap and a pick on a floor of 2,000 objects.

#include "model/takeoff/TTakeoffData.h"

#include <benchmark/benchmark.h>

namespace {

// 500 walls, 500 construction lines, 500 posts, 250 services and 250
// dimension lines over a 50 x 50 m plan.
void fillFloor(TTakeoffData& job)
{
    // The extent is in plan millimetres; the 1000 by 1000 given to CacScale is the range in which
    // mouse() keeps its points.
    job.PutExtentXY_(50000, 50000, 0, 0);
    job.CacScale(1000.0, 1000.0, 10.0);
    TTakeoffWallData& walls = job.GetTakeoffWallData();
    // The objects stand in a grid of 25 columns, 2000 apart, and 20 rows, 2500 apart. For i = 27
    // the cell starts at x = 2 * 2000 = 4000 and y = 1 * 2500 = 2500; the last cell starts at
    // 48000, 47500.
    for (int i = 0; i < 500; ++i) {
        const int x = (i % 25) * 2000;
        const int y = (i / 25) * 2500;
        TWallData* w = walls.AddWallPtr(*walls.InternalList(1), -1, -1, job.LastMark, false);
        // A wall of 1800 in a cell of 2000 leaves a gap of 200, so neighbouring walls do not
        // touch. The inner face lies 90 from the outer one.
        w->StartActualCo_ord = {x, y};
        w->EndActualCo_ord = {x + 1800, y};
        w->StartIntActual = {x, y + 90};
        w->EndIntActual = {x + 1800, y + 90};
        job.GetConstructData().AddConstructData({x, y + 300}, {x + 1500, y + 1200}, job.LastMark, 1, &job);
        job.AddPostsData({x + 900, y + 1000}, "P1", -1, 1, "", "", 90, 90);
        // Even cells get a service and odd ones a dimension line, which gives 250 of each.
        if (i % 2 == 0) {
            TServiceData* s = job.AddServiceDataPtr(1, -1);
            s->ServiceWidth = 100;
            s->ActualCo_ord_CL = QStringList{QString("%1 %2").arg(x).arg(y + 1500),
                                             QString("%1 %2").arg(x + 1700).arg(y + 1500)};
        } else {
            const QStringList chain{QString("%1 %2").arg(x).arg(y + 2000),
                                    QString("%1 %2").arg(x + 1000).arg(y + 2000)};
            job.AddDimensionLineData({x, y + 2000}, {x + 1000, y + 2000}, {x, y + 2200}, -1, 1, THorizontial,
                                     &chain);
        }
    }
}

void BM_CalcScreenCoordinates(benchmark::State& state)
{
    TTakeoffData job;
    fillFloor(job);
    for (auto _ : state)
        job.CalcScreenCoordinate_(mct_Australia, 0, 0, 1, QString());
}
BENCHMARK(BM_CalcScreenCoordinates)->Unit(benchmark::kMillisecond);

// Mouse points spread over the plan.
QPoint mouse(int n)
{
    // Steps of 37 and 53 share no factor with 960, so the points repeat only after 960 calls and
    // stay within 20 to 979. For n = 30 the point is 20 + 150 = 170, 20 + 630 = 650.
    return QPoint(20 + (n * 37) % 960, 20 + (n * 53) % 960);
}

void BM_Snap(benchmark::State& state)
{
    TTakeoffData job;
    fillFloor(job);
    // The search works with screen points, so they are worked out once before the timed loop.
    job.CalcScreenCoordinate_(mct_Australia, 0, 0, 1, QString());
    int n = 0;
    for (auto _ : state) {
        QPoint a, s;
        const QPoint m = mouse(n++);
        benchmark::DoNotOptimize(job.SearchForPoint(m.x(), m.y(), 1, 0, true, true, a, s, nullptr));
    }
}
BENCHMARK(BM_Snap)->Unit(benchmark::kMillisecond);

void BM_Pick(benchmark::State& state)
{
    TTakeoffData job;
    fillFloor(job);
    job.CalcScreenCoordinate_(mct_Australia, 0, 0, 1, QString());
    int n = 0;
    for (auto _ : state) {
        // Starts at 0 in each pass, so a mark found earlier is not handed to the next search.
        int mark = 0;
        const QPoint m = mouse(n++);
        benchmark::DoNotOptimize(job.SearchForLineMatch(m.x(), m.y(), 1, mark));
    }
}
BENCHMARK(BM_Pick)->Unit(benchmark::kMillisecond);

} // namespace
