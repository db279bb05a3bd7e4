// The floor plan of a busy floor (400 elements, 800 joists) drawn on a
// 1920 x 1080 image, as the plan view repaints it.
#include "bench/BenchBusyFloor.h"
#include "bench/BenchGuiApp.h"
#include "core/print/KXPainterCanvas.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/outputs/TakeOffOutPut1.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct BusyFloor {
    QTemporaryDir dir;
    QString path;
    TTakeoffData job;
    TTakeoffSystemdata settings;
    TLumoraClientdata client;

    BusyFloor()
    {
        path = dir.path() + u'/';
        job.PutNumberOfFloors_(1);
        job.PutExtentXY_(40000, 20000, 0, 0);
        job.CacScale(1080.0, 1920.0, 20.0);
        client.Init(false);
        settings.Data.ScreenColor = clWhite;
        settings.PutShowWallNumbersOnScreen(true);
        settings.PutArrowRatio(1.0);
        fillBusyFloor(job, 1);
        job.CalcScreenCoordinate_(mct_Australia, 0, 0, 1, path);
    }
};

void BM_DrawLinesBusyFloorOnImage(benchmark::State& state)
{
    ensureGuiApp();
    BusyFloor floor;
    QImage image(1920, 1080, QImage::Format_RGB32);
    QList<TSelectReactionPtr> reactions;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        KXPainterCanvas canvas(&image, &painter);
        bool a = false, b = false, c = false, d = false;
        const TRect r = TakeOffOutPut1::DrawLines(
            canvas, nullptr, true, true, true, true, false, false, true, true, false, true, true, false, false, 1,
            PrintLocRec{}, floor.settings, nullptr, floor.path, floor.job, &floor.client, reactions, 1, a, b, c, d);
        benchmark::DoNotOptimize(r);
    }
    if (qEnvironmentVariableIsSet("LUMORA_KEEP_DRAWINGS"))
        image.save(qEnvironmentVariable("LUMORA_KEEP_DRAWINGS") + QStringLiteral("/busy.png"));
}
BENCHMARK(BM_DrawLinesBusyFloorOnImage)->Unit(benchmark::kMillisecond);

} // namespace
