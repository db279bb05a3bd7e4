// The floor plan of a busy floor (400 elements, 800 joists) drawn on a
// 1920 x 1080 image, as the plan view repaints it.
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
        job.PutFloorPlan(1, true);
        client.Init(false);
        settings.Data.ScreenColor = clWhite;
        settings.PutShowWallNumbersOnScreen(true);
        settings.PutArrowRatio(1.0);
        TTakeoffWallData& walls = job.GetTakeoffWallData();
        // 200 walls on a grid, 100 floor beams, 50 lintels, 50 posts
        for (int i = 0; i < 200; ++i) {
            TWallData w;
            w.SearchMark = 1000 + i;
            w.PrintWallNumber_ = i + 1;
            const int row = i / 20;
            const int col = i % 20;
            w.StartActualCo_ord = {col * 2000, row * 2000};
            w.EndActualCo_ord = {col * 2000 + 1900, row * 2000};
            w.StartIntActual = w.StartActualCo_ord + QPoint(0, 90);
            w.EndIntActual = w.EndActualCo_ord + QPoint(0, 90);
            w.LoadBearing = i % 3 != 0;
            (i % 2 ? walls.ExternalList(1) : walls.InternalList(1))->append(w);
        }
        TTakeoffElementData& elements = job.GetElementData();
        for (int i = 0; i < 150; ++i) {
            const bool lintel = i >= 100;
            TElementList* list = lintel ? elements.GetLintelsstartPtr(1) : elements.GetFloorBeamstartPtr(1);
            PElementData e = elements.AddElementPtr(*list, nullptr, -1, job.LastMark, true, 1);
            e->Mark = (lintel ? QStringLiteral("L") : QStringLiteral("FB")) + QString::number(i + 1);
            const int x = (i % 20) * 2000 + 200;
            const int y = (i / 20) * 2000 + 1000;
            e->StartActualCo_ord = {x, y};
            e->EndActualCo_ord = {x + 1500, y + 300};
            e->StartIntActual = e->StartActualCo_ord + QPoint(0, 90);
            e->EndIntActual = e->EndActualCo_ord + QPoint(0, 90);
            e->FullBearingLeft = 1;
            e->FullBearingRight = 1;
        }
        for (int i = 0; i < 50; ++i)
            job.AddPostsData({(i % 10) * 4000 + 1000, (i / 10) * 4000 + 500}, QStringLiteral("P") + QString::number(i),
                             -1, 1, QString(), QString(), 90, 90);
        // two joist areas of 400 joists each
        for (int a = 0; a < 2; ++a) {
            qint32 mark = job.LastMark;
            PJoistData area = job.GetJoistData().AddJoistData(1, -1, mark, nullptr, nullptr);
            job.LastMark = mark;
            area->Mark = QStringLiteral("J") + QString::number(a + 1);
            area->Spacing = 45;
            area->JoistAngle = 90;
            area->Material = QStringLiteral("Radiata Pine");
            area->Depth = QStringLiteral("190");
            area->Width = QStringLiteral("45");
            area->Grade = QStringLiteral("MGP10");
            area->NumberOf = 1;
            const int y0 = a * 10000;
            for (int k = 0; k < 400; ++k) {
                const int x = 50 + 95 * k;
                TJoistPointData j;
                j.StartActualPoint = j.StartActualDisplayPoint = {x, y0};
                j.EndActualPoint = j.EndActualDisplayPoint = {x, y0 + 9000};
                j.StartActualLeftDisplayPoint = {x - 22, y0};
                j.EndActualLeftDisplayPoint = {x - 22, y0 + 9000};
                j.StartActualRightDisplayPoint = {x + 23, y0};
                j.EndActualRightDisplayPoint = {x + 23, y0 + 9000};
                j.JoistNumber = k + 1;
                j.PrintoutJoistNumber = k + 1;
                area->StartJoistPointData.append(j);
            }
            area->CalculateScreenPoints_ = true;
        }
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
