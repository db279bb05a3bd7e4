#include "model/takeoff/TSubFloorDataClass.h"
#include "model/takeoff/TTakeoffData.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A stepped outline of 40 boundary segments, every one carrying a bearer of
// 2 x 45 timber on a cavity wall, and 20 internal bearers across it that
// bear on the walls at both ends.
void buildFloor(TTakeoffData& job)
{
    job.PutSubFloorPlan(1, true);
    TSubFloorDataClass& data = job.GetSubFloorData();
    QList<QPoint> corners{{0, 0}, {20000, 0}};
    int x = 20000, y = 0;
    for (int step = 0; step < 19; ++step) {
        y += 600;
        corners.append({x, y});
        x = step == 18 ? 0 : x - 1000;
        corners.append({x, y});
    }
    // the last corner is (0, 11400); the outline closes back to (0, 0)
    for (qsizetype i = 0; i < corners.size(); ++i) {
        int mark = 0;
        TSubExternalBoundary s = TSubFloorDataClass::newExternalBoundary();
        data.floorLists(1)->StartExternalBoundary.push_back(s);
        TSubExternalBoundary& b = data.floorLists(1)->StartExternalBoundary.back();
        b.SearchMark = mark = ++job.LastMark;
        b.ActualStartPoint = corners.at(i);
        b.ActualEndPoint = corners.at((i + 1) % corners.size());
        b.ExtSkin = 110;
        b.Cavity = 40;
        b.IntSkin = 90;
        b.PlaceBearerAlongBoundary = true;
        b.Mark = QStringLiteral("B%1").arg(mark);
        b.Width = QStringLiteral("45");
        b.Depth = QStringLiteral("190");
        b.NumberOf = 2;
    }
    for (int i = 0; i < 20; ++i) {
        int mark = 0;
        const int at = 300 + i * 500;
        data.AddInternalBearerRecord({300, at}, {19000 - (at / 600) * 1000, at}, job.LastMark, mark, 1);
        data.SetInternalBearerRecord(mark, 1);
        data.GetInternalBearerRecordPtr()->Mark = QStringLiteral("IB%1").arg(i + 1);
        data.GetInternalBearerRecordPtr()->Width = QStringLiteral("45");
    }
}

void BM_SubFloorLayout(benchmark::State& state)
{
    QTemporaryDir dir;
    TTakeoffData job;
    buildFloor(job);
    const QString system = dir.path() + u'/';
    for (auto _ : state) {
        job.GetSubFloorData().DetermineSubFloorLayOut(mct_Australia, 1, -1, 0, true, true, true, false, system,
                                                      system, system, &job, false);
        benchmark::DoNotOptimize(job.GetSubFloorData().floorLists(1)->StartPierData.size());
    }
    state.counters["piers"] = double(job.GetSubFloorData().floorLists(1)->StartPierData.size());
}
BENCHMARK(BM_SubFloorLayout)->Unit(benchmark::kMillisecond);

} // namespace
