#include "drawing/dxf/TDXF.h"
#include "model/takeoff/TTakeoffData.h"
#include "takeoff/editor/TakeOffImportDXFToolsUnit.h"

#include "bench/BenchGuiApp.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// An architect's plan of some 20 MB: LINE entities on a 60 x 40 m site in
// millimetres, on a few layers, written as a plain DXF text.
const QString& twentyMegabytePlan()
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("plan.dxf"));
    if (QFile::exists(path))
        return path;
    QByteArray text = "  0\nSECTION\n  2\nENTITIES\n";
    int i = 0;
    while (text.size() < 20 * 1024 * 1024) {
        const int x = (i * 37) % 60000, y = (i * 91) % 40000;
        text += "  0\nLINE\n  8\nLAYER" + QByteArray::number(i % 7) + "\n 62\n" + QByteArray::number(i % 16) +
                "\n 10\n" + QByteArray::number(x) + ".0\n 20\n" + QByteArray::number(y) + ".0\n 30\n0.0\n 11\n" +
                QByteArray::number(x + (i % 9) * 130) + ".0\n 21\n" + QByteArray::number(y + (i % 5) * 170) +
                ".0\n 31\n0.0\n";
        ++i;
    }
    text += "  0\nENDSEC\n  0\nEOF\n";
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(text);
    return path;
}

void OpenTwentyMegabyteDrawing(benchmark::State& state)
{
    const QString path = twentyMegabytePlan();
    for (auto _ : state) {
        TDXF doc;
        benchmark::DoNotOptimize(doc.load(path));
    }
    state.counters["MB"] = double(QFile(path).size()) / (1024.0 * 1024.0);
}
BENCHMARK(OpenTwentyMegabyteDrawing)->Unit(benchmark::kMillisecond)->Iterations(3);

// The open and the first pick, which builds the pick grid.
void OpenAndFirstPick(benchmark::State& state)
{
    const QString path = twentyMegabytePlan();
    for (auto _ : state) {
        TDXF doc;
        doc.load(path);
        QPoint closest;
        benchmark::DoNotOptimize(doc.FindClosestPoint(QPoint(30000, 20000), 400, closest));
    }
}
BENCHMARK(OpenAndFirstPick)->Unit(benchmark::kMillisecond)->Iterations(3);

class QuietHost final : public TDXFTraceHost {
public:
    void setTracePanelVisible(bool) override {}
    void SetMainControlsEnabled(bool) override {}
    void setLayerList(const QStringList&) override {}
    void refreshPaintBox() override {}
    void setCoordLabel(const QString&) override {}
    void ShowDrawingHint(const QString&) override {}
    void drawPlan(QPainter&) override {}
    void Extents2Click() override {}
    QString ShowSelectWallDlg(bool) override { return {}; }
};

// One mouse move over the open panel: the feedback image, the point and
// line searches of the whole drawing and the marker.
void TracePanelMouseMove(benchmark::State& state)
{
    ensureGuiApp();
    TDXF doc;
    TTakeoffData job;
    job.PutNumberOfFloors_(1);
    job.PutDXFPlans(1, twentyMegabytePlan());
    WallImportContext context;
    context.TakeoffData = &job;
    QuietHost host;
    TDXFTracePanel panel(doc, context, host);
    panel.setPaintBoxSize(QSize(1600, 1000));
    panel.TraceFile1Click();
    int i = 0;
    for (auto _ : state) {
        panel.DXFPaintBoxMouseMove(QPoint((i * 7919) % 1600, (i * 104729) % 1000));
        ++i;
    }
}
BENCHMARK(TracePanelMouseMove)->Unit(benchmark::kMillisecond);

} // namespace
