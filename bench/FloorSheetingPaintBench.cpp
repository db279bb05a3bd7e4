// The floor sheeting dialog's repaint of an area of 200 sheets and 50
// supports (target: under 50 ms).

#include "bench/BenchGuiApp.h"
#include "core/print/KXPainterCanvas.h"
#include "takeoff/dialogs/FloorSheetingRules.h"
#include "takeoff/dialogs/tests/SheetingAreaFixture.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

void BM_RepaintSheetingArea(benchmark::State& st)
{
    // 36 m by 19.8 m in 3600 x 900 sheets: about 10 by 22 sheets on the
    // joists at 450 centres and the boundary beams, about 50 supports
    ensureGuiApp();
    SheetingAreaFixture f(36000, 19800, 0);
    FloorSheetingRules rules(f.context(), 1, f.mark, QSize(800, 600), 1.0);
    const QSize box(700, 500);
    QImage picture(box, QImage::Format_RGB32);
    rules.FitView(box);
    {
        QPainter painter(&picture);
        KXPainterCanvas canvas(&picture, &painter);
        rules.Paint(canvas, box, true);
    }
    f.area().SetoutPoint = QPoint(0, 0);
    f.area().SetoutPointDefined = true;
    rules.Relayout();
    rules.FitView(box);
    st.counters["sheets"] = rules.NumberOfSheets();
    st.counters["supports"] = double(f.area().StartSheetingSupportList.size());
    for (auto _ : st) {
        QPainter painter(&picture);
        KXPainterCanvas canvas(&picture, &painter);
        rules.Paint(canvas, box, true);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_RepaintSheetingArea)->Unit(benchmark::kMillisecond);

} // namespace
