#include "model/takeoff/TTakeoffData.h"
#include "model/tests/SupportFamiliesFixture.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Joists = 200;
constexpr int Spacing = 450;            // mm between joists
constexpr int Length = 8000;            // mm between the end walls
constexpr int SegmentsPerLine = 149;    // two internal lines of 149 walls: 300 supports with the end walls

// A floor 8 m by 90 m: end walls at x 0 and 8000 and two internal load-
// bearing lines at the thirds, each built of short walls end to end, and
// one joist area whose 200 joists cross both internal lines.
struct Floor {
    TTakeoffData job;
    PlanFamilies walls;
    int area = -1;

    Floor()
    {
        const int height = Joists * Spacing;
        job.SetSupportFamilies(&walls);
        auto wall = [](int mark, int x, int t, int y0, int y1) {
            TSupportLines w = uprightWall(mark, x, t);
            w.Start.setY(y0);
            w.End.setY(y1);
            w.IntStart.setY(y0);
            w.IntEnd.setY(y1);
            return w;
        };
        walls.internal.append(wall(1, -90, 90, 0, height));
        walls.internal.append(wall(2, Length + 90, -90, 0, height));
        int mark = 10;
        const int piece = height / SegmentsPerLine + 1;
        for (int x : {Length / 3, 2 * Length / 3})
            for (int k = 0; k < SegmentsPerLine; ++k)
                walls.internal.append(wall(mark++, x, 90, k * piece, (k + 1) * piece));
        const QStringList lines{"1 0 0 0 " + QString::number(height) + " 0",
                                "2 8000 0 8000 " + QString::number(height) + " 0"};
        TTakeJoistData& data = job.GetJoistData();
        area = data.AddJoistArea(1, &lines, job.LastMark, nullptr, false, nullptr);
        PJoistData a = data.GetJoistDataPtr();
        a->Depth = "240";
        a->Width = "45";
        for (int j = 0; j < Joists; ++j) {
            PJoistPointData p = TTakeJoistData::AddJoistPointData(false, false, false, 1, *a);
            p->JoistNumber = j + 1;
            p->StartActualPoint = p->StartActualDisplayPoint = QPoint(-45, Spacing / 2 + j * Spacing);
            p->EndActualPoint = p->EndActualDisplayPoint = QPoint(Length + 45, Spacing / 2 + j * Spacing);
            p->StartBearMark = 1;
            p->EndBearMark = 2;
        }
    }
};

} // namespace

// The joist schedule asks for the spans of every joist of an area.
static void BM_GetJoistSpans200Joists300Supports(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.path() + u'/';
    Floor floor;
    TTakeJoistData& data = floor.job.GetJoistData();
    QStringList list, num, left, right, coords;
    for (auto _ : state) {
        data.SetJoistData(floor.area, 1);
        list.clear();
        num.clear();
        left.clear();
        right.clear();
        coords.clear();
        const QString spans = data.GetJoistSpans(mct_Australia, floor.job, &list, &num, &left, &right, &coords, 1,
                                                 path, path, true, 0.0, true, false, false, nullptr);
        benchmark::DoNotOptimize(spans);
    }
    state.counters["distinct"] = static_cast<double>(list.size());
}
BENCHMARK(BM_GetJoistSpans200Joists300Supports)->Unit(benchmark::kMillisecond);
