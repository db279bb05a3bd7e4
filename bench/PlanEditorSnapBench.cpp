// The plan editor's snap search and rubber band on a floor of 400 elements.

#include "takeoff/editor/TPlanEditorState.h"
#include "takeoff/editor/tests/PlanEditorRecordingHost.h"

#include <benchmark/benchmark.h>

namespace {

// 100 walls, 150 construction lines and 150 posts over the 10 m plan, and
// the same again on the floor below.
void fill(FakeHost& host)
{
    const PlanEditorJobContext ctx = host.jobContext();
    for (int floor : {1, 2}) {
        for (int i = 0; i < 100; ++i) {
            const QPoint s(100 + (i % 10) * 950, 100 + (i / 10) * 950);
            host.model.AddExternalData(s, s + QPoint(900, 0), floor, "FR", ctx.SystemPath, ctx.DataBaseSystemPath,
                                       ctx.OrigionalDataBaseSystemPath, "L", false);
        }
        for (int i = 0; i < 150; ++i) {
            const QPoint s(50 + (i % 15) * 650, 300 + (i / 15) * 960);
            host.constructionLine(s, s + QPoint(0, 500), floor);
        }
        for (int i = 0; i < 150; ++i)
            host.post(QPoint(200 + (i % 15) * 640, 500 + (i / 15) * 930), floor);
    }
}

void BM_FindSnapPoint(benchmark::State& st)
{
    FakeHost host;
    fill(host);
    host.floor = 2;
    host.outlineBelow = true;
    host.assistant = st.range(0) != 0;
    TPlanEditorState editor(host);
    int x = 0;
    for (auto _ : st) {
        QPoint screen, model;
        int floor = 0;
        // every tenth search finds nothing, to walk both floors
        const QPoint at = (x % 10 == 0) ? QPoint(-500, -500) : host.screenOf(QPoint(200 + (x % 15) * 640, 500));
        benchmark::DoNotOptimize(editor.FindSnapPoint(at.x(), at.y(), true, screen, model, floor));
        editor.closeSnapAssistant(false);
        ++x;
    }
}
BENCHMARK(BM_FindSnapPoint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RubberBand(benchmark::State& st)
{
    FakeHost host;
    fill(host);
    TPlanEditorState editor(host);
    editor.selectTool(dmConstructionLine);
    editor.keyPress(u'0');
    editor.keyPress(u',');
    editor.keyPress(u'0');
    editor.enterPressed();
    int x = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(editor.mouseMove(QPoint(300 + x % 200, 400 - x % 150)));
        ++x;
    }
}
BENCHMARK(BM_RubberBand)->Unit(benchmark::kMicrosecond);

} // namespace
