#include "drawing/dxf/TDXF.h"
#include "drawing/dxf/TDXFObj.h"

#include "bench/BenchGuiApp.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// A floor underlay of 50,000 entities: wall lines on a 20 m plan in
// millimetres, every tenth a four-vertex polyline, in the usual colours.
void fillPlan(TDXF& doc)
{
    for (int i = 0; i < 50000; ++i) {
        const double x = (i * 37) % 20000;
        const double y = (i * 91) % 15000;
        if (i % 10 == 0) {
            auto poly = std::make_unique<TDXFPolyLineObj>(&doc);
            poly->addPoint({x, y, 0});
            poly->addPoint({x + 400, y, 0});
            poly->addPoint({x + 400, y + 300, 0});
            poly->addPoint({x, y + 300, 0});
            poly->colour = i % 16;
            doc.entityBlock->addEntity(std::move(poly));
        } else {
            auto line = TDXFLineObj::createLine(&doc, {x, y, 0}, {x + (i % 7) * 150.0, y + (i % 5) * 120.0, 0});
            line->colour = i % 16;
            doc.entityBlock->addEntity(std::move(line));
        }
    }
}

PrintLocRec outputRect(int w, int h)
{
    PrintLocRec r;
    r.TopX = 0;
    r.TopY = 0;
    r.BotX = w - 1;
    r.BotY = h - 1;
    return r;
}

// The redraw of the view's 1600 x 1200 picture of a drawing made by Fill.
void redrawOf(benchmark::State& state, void (*Fill)(TDXF&))
{
    ensureGuiApp();
    TDXF doc;
    Fill(doc);
    QImage img(1600, 1200, QImage::Format_RGB32);
    QPainter p(&img);
    doc.SetWindowInfo(&p, false, outputRect(1600, 1200), 2, true, -1, Qt::white);
    for (auto _ : state) {
        img.fill(Qt::white);
        doc.draw();
    }
}

void RedrawFiftyThousandEntities(benchmark::State& state)
{
    redrawOf(state, fillPlan);
}
BENCHMARK(RedrawFiftyThousandEntities)->Unit(benchmark::kMillisecond);

// A plan underlay of the other kinds: 20,000 entities of which a tenth
// each are room texts, arcs, circles and inserts of a door block.
void fillPlanOfEveryKind(TDXF& doc)
{
    TDXFBlockObj* door = doc.addBlock(std::make_unique<TDXFBlockObj>(&doc, QStringLiteral("DOOR")));
    door->addEntity(TDXFLineObj::createLine(&doc, {0, 0, 0}, {820, 0, 0}));
    door->addEntity(TDXFArcObj::createArc(&doc, {0, 0, 0}, 820, 0, 90));
    for (int i = 0; i < 20000; ++i) {
        const double x = (i * 37) % 20000;
        const double y = (i * 91) % 15000;
        std::unique_ptr<TDXFObj> e;
        switch (i % 10) {
        case 0:
            e = TDXFTextObj::CreateText(&doc, {x, y, 0}, QStringLiteral("BED %1").arg(i % 40), 150, 0,
                                        QStringLiteral("STANDARD"));
            break;
        case 1:
            e = TDXFArcObj::createArc(&doc, {x, y, 0}, 300 + i % 500, (i * 7) % 360, (i * 13) % 360);
            break;
        case 2:
            e = TDXFCircleObj::CreateCircle(&doc, {x, y, 0}, 100 + i % 400);
            break;
        case 3:
            e = TDXFInsertObj::CreateInsert(&doc, {x, y, 0}, QStringLiteral("DOOR"), QStringLiteral("DOOR"),
                                            (i % 4) * 90);
            break;
        default:
            e = TDXFLineObj::createLine(&doc, {x, y, 0}, {x + (i % 7) * 150.0, y + (i % 5) * 120.0, 0});
            break;
        }
        e->colour = i % 16;
        doc.entityBlock->addEntity(std::move(e));
    }
    doc.ReLink();
}

void RedrawPlanOfTextsArcsCirclesAndInserts(benchmark::State& state)
{
    redrawOf(state, fillPlanOfEveryKind);
}
BENCHMARK(RedrawPlanOfTextsArcsCirclesAndInserts)->Unit(benchmark::kMillisecond);

// The three picks of the plan editor, each over the whole drawing.
enum class Pick { Point, Line, Object };

void PickOverFiftyThousandEntities(benchmark::State& state)
{
    ensureGuiApp();
    TDXF doc;
    fillPlan(doc);
    doc.SetWindowInfo(nullptr, false, outputRect(1600, 1200), 2, true, -1, Qt::white);
    doc.zoomExtents();
    const auto pick = static_cast<Pick>(state.range(0));
    int i = 0;
    for (auto _ : state) {
        const QPoint at((i * 7919) % 20000, (i * 104729) % 15000);
        ++i;
        QPoint closest, a, b;
        switch (pick) {
        case Pick::Point:
            benchmark::DoNotOptimize(doc.FindClosestPoint(at, 50, closest));
            break;
        case Pick::Line:
            benchmark::DoNotOptimize(doc.FindClosestLine(at, 50, a, b));
            break;
        case Pick::Object:
            benchmark::DoNotOptimize(doc.getNearestObject({double(at.x()), double(at.y()), 0}));
            break;
        }
    }
}
BENCHMARK(PickOverFiftyThousandEntities)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
