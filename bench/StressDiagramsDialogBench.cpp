// The load and stress diagrams view of a member: its 15 calculations when
// it opens (target: under 1 s) and the drawing of every column.

#include "BenchGuiApp.h"

#include "core/print/KXPainterCanvas.h"
#include "legacy/KelvraCompOutPutDialogs/diagramtests/DiagramFixtures.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

namespace {

// A two-span floor joist with loads in every one of its 15 combinations.
struct Joist : DiagramsMember {
    Joist()
        : DiagramsMember("3600 4200",
                         {beamLoad("A", "U", "0.4"), beamLoad("2", "U", "0.9"), beamLoad("3", "P", "1.8", "1800"),
                          beamLoad("4", "U", "0.6", "3600 7800"), beamLoad("5", "P", "2.2", "5700"),
                          beamLoad("6", "U", "0.3", "0 3600")},
                         250, 50, headings())
    {
        comp.PutBM_Mark("J1");
        comp.PutSpacing(450);
    }

    static QStringList headings()
    {
        QStringList h{QStringLiteral("Dead")};
        for (int LC = 2; LC <= 15; ++LC)
            h << QStringLiteral("Case%1").arg(LC);
        return h;
    }
};

void BM_StressDiagramsFifteenCalculations(benchmark::State& state)
{
    ensureGuiApp();
    Joist j;
    KelvraCompOutPutDialogs::TStressDiagrams view(j.objects(), j.calc);
    for (auto _ : state)
        view.CalculateAll();
    int kept = 0;
    for (int c = 1; c <= 15; ++c)
        kept += view.HasResults(1, c) ? 1 : 0;
    state.counters["combinations"] = kept;
}
BENCHMARK(BM_StressDiagramsFifteenCalculations)->Unit(benchmark::kMillisecond);

void BM_StressDiagramsDrawEveryColumn(benchmark::State& state)
{
    ensureGuiApp();
    Joist j;
    KelvraCompOutPutDialogs::TStressDiagrams view(j.objects(), j.calc);
    view.CalculateAll();
    QImage image(3000, 1000, QImage::Format_RGB32);
    int columns = 0;
    for (auto _ : state) {
        image.fill(QColor(0xC0, 0xC0, 0xC0));
        QPainter p(&image);
        KXPainterCanvas canvas(&image, &p);
        columns = static_cast<int>(view.Draw(canvas, 1, 1000).Columns.size());
    }
    state.counters["columns"] = columns;
}
BENCHMARK(BM_StressDiagramsDrawEveryColumn)->Unit(benchmark::kMillisecond);

} // namespace
