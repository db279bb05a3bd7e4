// The joist dialog's picture of an area of 2,000 elements repainted at
// zoom 4 (target: under 50 ms): 1,200 joists, 400 walls, 200 posts and 200
// waste outlets, on a picture four times 498 x 398.
#include "bench/BenchGuiApp.h"
#include "core/print/KXPainterCanvas.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffJoistDataClass.h"
#include "takeoff/dialogs/JoistAreaPicture.h"
#include "takeoff/dialogs/JoistAreaPictureRules.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Joists = 1200;
constexpr int Spacing = 45;
// 1200 joists at 45 mm make the area 54000 mm long, so changing either constant also moves the
// walls, posts and outlets.
constexpr int Length = Joists * Spacing;   // mm
constexpr int Span = 9000;

// Fills the job directly with walls, posts, outlets and ready-made joist lines, so that the loop
// times the painting and not the building of the model.
void BM_RepaintJoistAreaAtZoom4(benchmark::State& state)
{
    ensureGuiApp();
    QTemporaryDir dir;
    const QString path = dir.path() + QLatin1Char('/');
    TTakeoffData job;
    job.PutNumberOfFloors_(1);
    job.PutFloorPlan(1, true);
    TLumoraClientdata client;
    client.Init(false);
    TTakeoffSystemdata settings;
    settings.PutScreenColor(clBlack);
    settings.PutExtWallColor(0x0000FF);
    settings.PutIntWallColor(0x000080);
    settings.PutJoistColor(0x008000);
    settings.PutPostColor(0xFF0000);

    // the four sides, then 396 partitions across the area
    TTakeoffWallData& walls = job.GetTakeoffWallData();
    const QPoint corners[4] = {{0, 0}, {Length, 0}, {Length, Span}, {0, Span}};
    QList<int> sides;
    // The first four walls join the corners in a ring, the last one returning to corner 0, and
    // their marks are kept for the joist boundaries. The others stand 54000 / 400 = 135 mm apart,
    // from x = 135 to x = 396 x 135 = 53460, and stop 1000 mm short of both long sides.
    for (int i = 0; i < 400; ++i) {
        TWallData w;
        w.SearchMark = ++job.LastMark;
        if (i < 4) {
            w.StartActualCo_ord = corners[i];
            w.EndActualCo_ord = corners[(i + 1) % 4];
            sides << w.SearchMark;
        } else {
            const int x = (i - 3) * (Length / 400);
            w.StartActualCo_ord = {x, 1000};
            w.EndActualCo_ord = {x, Span - 1000};
        }
        w.StartIntActual = w.StartActualCo_ord + QPoint(90, 90);
        w.EndIntActual = w.EndActualCo_ord + QPoint(90, 90);
        (i < 4 ? walls.ExternalList(1) : walls.InternalList(1))->append(w);
    }
    for (int i = 0; i < 200; ++i) {
        // The integer step is 54000 / 201 = 268, so the last post is at 53600, inside the area.
        // Posts stand at a third of the span, 3000, and outlets at two thirds, 6000.
        job.AddPostsData({(i + 1) * (Length / 201), Span / 3}, QStringLiteral("P%1").arg(i), -1, 1, QString(),
                         QString(), 90, 90);
        job.AddToiletsData({(i + 1) * (Length / 201), 2 * Span / 3}, -1, 1);
    }

    // The counter goes into the call through a local variable and is stored back afterwards, so
    // the job's count keeps up with any change the call makes to it.
    qint32 mark = job.LastMark;
    TJoistData& area = *job.GetJoistData().AddJoistData(1, -1, mark, nullptr, nullptr);
    job.LastMark = mark;
    area.CalculateLayout_ = false;
    area.Mark = "J1";
    area.Spacing = Spacing;
    area.JoistAngle = 90;
    area.LineColor = 0x008000;
    area.LineThickness = 1;
    for (int k = 0; k < 4; ++k) {
        TJoistBoundaryRecord b;
        b.SearchMark = sides[k];
        b.StartExtent = corners[k];
        b.EndExtent = corners[(k + 1) % 4];
        // Sides 1 and 3 run along y, the same direction as the joists.
        b.ElementParallel = k % 2 == 1;
        b.BearingDistance = 100;
        area.StartJoistBoundaryRecord.append(b);
    }
    for (int n = 0; n < Joists; ++n) {
        TJoistPointData j;
        // Joists sit at 22 + 45n, since 45 / 2 is cut to 22. The last is at 53977, just inside the
        // far side.
        const int x = Spacing / 2 + Spacing * n;
        j.StartActualPoint = j.StartActualDisplayPoint = {x, 0};
        j.EndActualPoint = j.EndActualDisplayPoint = {x, Span};
        // The joists start on side 0 at y = 0 and end on side 2 at y = 9000, so the bearing marks
        // must be those of these two walls.
        j.StartBearMark = sides[0];
        j.EndBearMark = sides[2];
        j.JoistNumber = j.PrintoutJoistNumber = n + 1;
        area.StartJoistPointData.append(j);
    }
    area.CalculateScreenPoints_ = true;

    // The context holds plain pointers to the local job, settings and client, which therefore have
    // to outlive the rules.
    TakeoffDialogContext context;
    context.SystemPath = context.DataBaseSystemPath = context.OrigionalDataBaseSystemPath = path;
    context.TakeoffData = &job;
    context.TakeoffSettings = &settings;
    context.ClientData = &client;
    JoistAreaPictureRules rules(context, 1, area.SearchMark, 25);
    QSize size(498, 398);
    // Each click returns the new picture size, so the image is made after the second one.
    size = rules.ZoomInClick(rules.ZoomInClick(size));
    QImage picture(size, QImage::Format_RGB32);
    for (auto _ : state) {
        // The painter is made anew in each pass and outlives the canvas that draws through it. It
        // ends with the pass, because an image accepts one active painter at a time.
        QPainter painter(&picture);
        KXPainterCanvas canvas(&picture, &painter);
        JoistAreaPicture(rules).Paint(canvas, size);
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.counters["elements"] = double(Joists + 400 + 200 + 200);
    state.counters["zoom"] = rules.ZoomFactor;
}
BENCHMARK(BM_RepaintJoistAreaAtZoom4)->Unit(benchmark::kMillisecond);

} // namespace
