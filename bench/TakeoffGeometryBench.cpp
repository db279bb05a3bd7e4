#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QList>
#include <QPoint>

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int Count = 100000;

// Plan points of a large house and its surroundings, in mm.
QList<QPoint> planPoints()
{
    std::mt19937 random(15);
    std::uniform_int_distribution<int> coordinate(-5000, 60000);
    QList<QPoint> points;
    points.reserve(Count + 1);
    for (int i = 0; i <= Count; ++i)
        points.append(QPoint(coordinate(random), coordinate(random)));
    return points;
}

} // namespace

// Redrawing a plan converts every point of every element to the screen.
static void BM_ConverttoScreen100k(benchmark::State& state)
{
    const QList<QPoint> points = planPoints();
    TTakeoffData job;
    job.PutExtentXY_(60000, 60000, -5000, -5000);
    job.CacScale(900, 1400, 20);
    for (auto _ : state) {
        long long sum = 0;
        for (int i = 0; i < Count; ++i) {
            const QPoint s = job.ConverttoScreen(points.at(i), true);
            sum += s.x() + s.y();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(BM_ConverttoScreen100k)->Unit(benchmark::kMillisecond);

// A pick on the plan tries the clicked point against every line of a floor.
static void BM_SearchCurrLine100k(benchmark::State& state)
{
    const QList<QPoint> points = planPoints();
    for (auto _ : state) {
        int hits = 0;
        double best = 9999.0;
        for (int i = 0; i < Count; ++i) {
            double dist = 0.0;
            if (TakeoffUtilities::SearchCurrLine(27000, 31000, points.at(i), points.at(i + 1), dist, 10)
                && dist < best) {
                best = dist;
                ++hits;
            }
        }
        benchmark::DoNotOptimize(hits);
        benchmark::DoNotOptimize(best);
    }
    state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(BM_SearchCurrLine100k)->Unit(benchmark::kMillisecond);
