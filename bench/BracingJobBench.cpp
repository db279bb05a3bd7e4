// All 20 buildings of a bracing job calculated, and the bracing window's
// drawings of the current building and the thumbnail strip redrawn.
#include "programs/bracing/BracingDesignData.h"
#include "programs/bracing/BracingOutPut.h"

#include "core/print/KXPainterCanvas.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// The application is made once and never deleted, so it lasts until the process ends.
// QGuiApplication keeps references to argc and argv, which is why they are static.
void ensureApp()
{
    static int argc = 1;
    static char name[] = "BracingJobBench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        // Must come before the constructor, which picks the platform plugin; offscreen needs no
        // display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

TBracingDesignData twentyBuildings()
{
    TBracingDesignData data{TBracingDefaults()};
    data.PutUltimateWS(50);
    data.SetArraySize(20, -1, TBracingDefaults());
    for (int n = 1; n <= 20; ++n) {
        TBuildingData& b = *data.buildingData(n);
        // The remainders vary the buildings, which are numbered from 1: n = 7 gets 1 + 3 = 4
        // floors, end type 1, length 15 and pitch 22.
        b.NumFloors = static_cast<quint8>(1 + n % 4);
        b.RotateBuilding = static_cast<quint8>(1 + n % 4);
        b.Length = 8 + n;
        b.EndTypeB = static_cast<TEndType>(n % 3);
        b.RoofPitchC = 15 + n;
    }
    return data;
}

void BM_CalculateAndRedraw(benchmark::State& state)
{
    ensureApp();
    TBracingDesignData data = twentyBuildings();
    QImage plan(260, 170, QImage::Format_RGB32);
    QImage walls[4] = {QImage(260, 64, QImage::Format_RGB32), QImage(260, 64, QImage::Format_RGB32),
                       QImage(260, 64, QImage::Format_RGB32), QImage(260, 64, QImage::Format_RGB32)};
    QImage strip(20 * 74, 64, QImage::Format_RGB32);
    for (auto _ : state) {
        data.CalaculateForces(-1);
        {
            // The block ends the painter before the image is painted again in the next pass, as a
            // paint device takes one active painter at a time. The canvas is declared second and
            // so goes first.
            QPainter p(&plan);
            KXPainterCanvas c(&plan, &p);
            BracingOutPut::DrawBuildingPlan(c, nullptr, plan.rect(), false, data, Qt::red);
        }
        {
            QPainter pa(&walls[0]), pb(&walls[1]), pc(&walls[2]), pd(&walls[3]);
            KXPainterCanvas a(&walls[0], &pa), b(&walls[1], &pb), c(&walls[2], &pc), d(&walls[3], &pd);
            // All four images are 260 x 64, so the rectangles are equal and their order makes no
            // difference to the drawing.
            BracingOutPut::DrawBuildingElevations(a, b, c, nullptr, nullptr, data, walls[3].rect(), walls[2].rect(),
                                                  walls[1].rect(), walls[0].rect(), Qt::red, d);
        }
        {
            QPainter p(&strip);
            KXPainterCanvas c(&strip, &p);
            const int current = data.GetCurrentBuildingNumber();
            for (int n = 1; n <= 20; ++n) {
                // DrawBuildingPlan gets no building number, so the current building is switched
                // for each thumbnail and put back after the loop; otherwise the next pass would
                // draw building 20 in the large plan. Thumbnail 3 starts at x = 148 and is 64
                // wide, 10 short of the next.
                data.PutCurrentBuildingNumber(n);
                BracingOutPut::DrawBuildingPlan(c, nullptr, QRect((n - 1) * 74, 0, 64, 64), false, data,
                                                n == current ? Qt::red : Qt::darkGreen);
            }
            data.PutCurrentBuildingNumber(current);
        }
        benchmark::DoNotOptimize(data.GetRackingForceSouth());
    }
}
BENCHMARK(BM_CalculateAndRedraw)->Unit(benchmark::kMillisecond);

} // namespace
