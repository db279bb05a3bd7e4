// The layout of one joist area of 100 joists, end to end: set-out, lines,
// clipping, trimming, ends, texts, numbers, supports, lengths and cost.
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffJoistDataClass.h"
#include "takeoff/outputs/TakeOffJoistLayout.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Puts the named data files into the temporary folder, which is the folder the layout is later
// given as its path.
void copyShipped(const QTemporaryDir& dir)
{
    for (const char* name : {"TimbProp.dta", "ZODURUDIV.IVA", "ORDER LENGTHS.DTA"})
        QFile::copy(QStringLiteral(LUMORA_SOURCE_DIR "/data/") + QLatin1String(name),
                    dir.filePath(QLatin1String(name)));
}

void BM_LayoutOf100Joists(benchmark::State& state)
{
    QTemporaryDir dir;
    copyShipped(dir);
    TTakeoffData job;
    const QList<QPoint> corners{{0, 0}, {45000, 0}, {45000, 3000}, {0, 3000}};
    QStringList lines;
    for (qsizetype i = 0; i < corners.size(); ++i) {
        // The remainder closes the ring: the fourth side runs from (0, 3000) back to (0, 0).
        const QPoint s = corners.at(i), e = corners.at((i + 1) % corners.size());
        job.GetConstructData().AddConstructData(s, e, job.LastMark, 1, &job);
        // The text line carries the job's last mark, so it must follow the AddConstructData call
        // for the same side. The first side reads as its mark and then "0 0 45000 0 0".
        lines << QStringLiteral("%1 %2 %3 %4 %5 0").arg(job.LastMark).arg(s.x()).arg(s.y()).arg(e.x()).arg(e.y());
    }
    job.GetJoistData().AddJoistArea(1, &lines, job.LastMark, nullptr, false, nullptr);
    // The pointer is fetched after the area has been added.
    const PJoistData area = job.GetJoistData().GetJoistDataPtr();
    area->Material = "Radiata Pine";
    area->Grade = "MGP10";
    area->Depth = "240";
    area->Width = "45";
    area->NumberOf = 1;
    // With the first joist at 225 and 450 between them, the positions run to 225 + 99 x 450 =
    // 44775, which makes 100 within 45000.
    area->Spacing = 450;
    area->JoistAngle = 90;
    area->FirstJoistOffSetDistance = 225;
    const TDefaultJoistData defaults;
    const QString path = dir.path();
    for (auto _ : state) {
        // Each pass lays out the same area again in place.
        CalculateJoistLayOut(mct_Australia, job, 1, path, path, QString(), defaults, area);
        benchmark::DoNotOptimize(area->StartJoistPointData.size());
    }
    state.counters["joists"] = double(area->StartJoistPointData.size());
}
BENCHMARK(BM_LayoutOf100Joists)->Unit(benchmark::kMillisecond);

} // namespace
