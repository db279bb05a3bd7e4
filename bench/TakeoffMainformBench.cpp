// The takeoff window over a job of three busy floors (each 400 elements and
// 800 joists): a repaint of the plan view with its cost label, and the
// undo snapshot taken after every change.
#include "bench/BenchBusyFloor.h"
#include "bench/BenchGuiApp.h"
#include "core/files/SuitePaths.h"
#include "takeoff/editor/TMainform.h"
#include "takeoff/editor/TakeoffPlanWidget.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct BusyWindow {
    QTemporaryDir dir;
    std::unique_ptr<TMainform> window;

    BusyWindow()
    {
        ensureGuiApp<QApplication>();
        SuitePaths::setProgramFolder(dir.path() + u'/');
        window = std::make_unique<TMainform>();
        window->resize(1920, 1080);
        TTakeoffData& job = window->session().TakeoffData;
        job.PutNumberOfFloors_(3);
        for (int floor = 1; floor <= 3; ++floor)
            fillBusyFloor(job, floor);
        window->show();
        window->Extents2Click(false);
    }
};

void BM_RepaintThreeFloorJobWithCostLabel(benchmark::State& state)
{
    BusyWindow busy;
    TakeoffPlanWidget* plan = busy.window->planWidget();
    QImage image(plan->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        // every change of the job asks for the cost again
        busy.window->session().MarkChanged();
        plan->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    if (qEnvironmentVariableIsSet("LUMORA_KEEP_DRAWINGS"))
        image.save(qEnvironmentVariable("LUMORA_KEEP_DRAWINGS") + QStringLiteral("/takeoff-window.png"));
}
BENCHMARK(BM_RepaintThreeFloorJobWithCostLabel)->Unit(benchmark::kMillisecond);

void BM_UndoSnapshotOfThreeFloorJob(benchmark::State& state)
{
    BusyWindow busy;
    for (auto _ : state)
        busy.window->session().TakeSnapshot();
}
BENCHMARK(BM_UndoSnapshotOfThreeFloorJob)->Unit(benchmark::kMillisecond);

// A pointer move while a construction line is drawn from the middle of the
// busy floor: the rubber band worked out and the plan painted with it.
void BM_RubberBandRepaintOfThreeFloorJob(benchmark::State& state)
{
    BusyWindow busy;
    TakeoffPlanWidget* plan = busy.window->planWidget();
    TPlanEditorState& editor = busy.window->editor();
    editor.selectTool(dmConstructionLine);
    editor.StartPoint = QPoint(20000, 10000);
    editor.AwaitingFirstPoint = false;
    QImage image(plan->size(), QImage::Format_RGB32);
    int step = 0;
    for (auto _ : state) {
        const QPointF at(100 + step % 400, 300 + step % 50);
        ++step;
        QMouseEvent move(QEvent::MouseMove, at, plan->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(plan, &move);
        plan->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    if (busy.window->rubberBand().isEmpty())
        state.SkipWithError("no rubber band was drawn");
}
BENCHMARK(BM_RubberBandRepaintOfThreeFloorJob)->Unit(benchmark::kMillisecond);

} // namespace
