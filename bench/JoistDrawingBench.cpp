// Drawing a joist area of 800 joists on a 1920 x 1080 image: joist lines,
// arrows and numbers, with and without end blocking along one wall.
#include "bench/BenchGuiApp.h"
#include "core/print/KXPainterCanvas.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffJoistDataClass.h"
#include "takeoff/outputs/TakeOffJoistDrawing.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Joists = 800;
constexpr int Spacing = 450;

// Shared body of both benchmarks below. The flag reaches nothing but the first boundary, so the
// difference between their times is the cost of the end blocking.
void drawArea(benchmark::State& state, bool endBlocking)
{
    ensureGuiApp();
    QTemporaryDir dir;
    const QString path = dir.path() + QLatin1Char('/');
    const int length = Joists * Spacing;
    TTakeoffData job;
    job.PutNumberOfFloors_(1);
    job.PutExtentXY_(length, 4000, 0, 0);
    // The height is given before the width; both equal the size of the image made further down.
    job.CacScale(1080.0, 1920.0, 20.0);
    TLumoraClientdata client;
    client.Init(false);
    TTakeoffSystemdata settings;
    settings.Data.ScreenColor = clWhite;
    // Starts above 1 to 4, the marks that the boundaries use below.
    qint32 mark = 10;
    TJoistData& area = *job.GetJoistData().AddJoistData(1, -1, mark, nullptr, nullptr);
    area.CalculateLayout_ = false;
    area.Mark = "J1";
    area.Spacing = Spacing;
    area.JoistAngle = 90;
    area.LineThickness = 1;
    const QPoint c[4] = {{0, 0}, {length, 0}, {length, 4000}, {0, 4000}};
    for (int k = 0; k < 4; ++k) {
        TJoistBoundaryRecord b;
        // No walls are added to this job, so the boundaries are simply numbered 1 to 4. The
        // bearing marks 1 and 3 of the joists refer to these numbers.
        b.SearchMark = k + 1;
        b.StartExtent = c[k];
        b.EndExtent = c[(k + 1) % 4];
        b.ElementParallel = k % 2 == 1;
        b.BearingDistance = 100;
        b.NumberofBlockingMaterial = 1;
        // With the flag set, side 0 alone is blocked: the long side at y = 0, where all the joists
        // start.
        b.ApplyEndBlocking = endBlocking && k == 0;
        b.BlockingAt1800_ = true;
        area.StartJoistBoundaryRecord.append(b);
    }
    for (int n = 0; n < Joists; ++n) {
        TJoistPointData j;
        // The first joist is half a spacing in, at 225, and the last at 225 + 799 x 450 = 359775,
        // within the length of 360000.
        const int x = Spacing / 2 + Spacing * n;
        j.StartActualDisplayPoint = {x, 0};
        j.EndActualDisplayPoint = {x, 4000};
        j.StartBearMark = 1;
        j.EndBearMark = 3;
        j.JoistNumber = j.PrintoutJoistNumber = n + 1;
        area.StartJoistPointData.append(j);
    }
    area.CalculateScreenPoints_ = true;

    // Image, painter and canvas are set up once and serve all passes, so their creation is not
    // timed.
    QImage image(1920, 1080, QImage::Format_RGB32);
    QPainter painter(&image);
    KXPainterCanvas canvas(&image, &painter);
    canvas.setFont(QFont("Arial", 8));
    TJoistLegendFlags legend;
    TBlockingScheduleArray schedule;
    for (auto _ : state) {
        // Clearing gives each pass the same blank start, and its time is part of the result.
        image.fill(Qt::white);
        TakeOffJoistDrawing::DrawCurrentJoists(mct_Australia, true, &canvas, 1, 0, settings, path, path, QString(),
                                               job, legend, true, false, true, true, false, false,
                                               job.GetPlanScale(), area, client, schedule);
        // Uses a result of the drawing so that the compiler cannot treat it as unneeded.
        benchmark::DoNotOptimize(area.BlockingLength);
    }
    state.counters["joists"] = Joists;
}

void BM_DrawJoists(benchmark::State& state)
{
    drawArea(state, false);
}
BENCHMARK(BM_DrawJoists)->Unit(benchmark::kMillisecond);

void BM_DrawJoistsWithEndBlocking(benchmark::State& state)
{
    drawArea(state, true);
}
BENCHMARK(BM_DrawJoistsWithEndBlocking)->Unit(benchmark::kMillisecond);

} // namespace
