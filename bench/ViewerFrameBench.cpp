// The 3-D member viewer on the software renderer: one frame of a model of
// 100 members while the camera spins, and one pick at the centre.
// Run under an X server: xvfb-run -a ./build/bench/ViewerFrameBench
#include "BenchGuiApp.h"

#include "legacy/KelvraCompOutPutDialogs/KELVRAOpenGLControl.h"
#include "legacy/KelvraCompOutPutDialogs/viewertests/ViewerTestModel.h"
#include "model/objects/ViewOptionsClass.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <GL/gl.h>

#include <benchmark/benchmark.h>

#include <memory>

using namespace KelvraCompOutPutDialogs;

namespace {

// The view with a frame it can be asked for.
class BenchView : public TKELVRAOpenGLControl {
public:
    void frame()
    {
        makeCurrent();
        paintGL();
        glFinish();
        doneCurrent();
    }
};

struct Scene {
    std::unique_ptr<KelvraComp3DModelClass> model = std::make_unique<KelvraComp3DModelClass>();
    ViewOptionsClass options;
    std::unique_ptr<BenchView> view;

    Scene()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "xcb");
        ensureGuiApp<QApplication>();
        view = std::make_unique<BenchView>();
        registerViewerClasses();
        // ten frames of ten 3 m beams, each on two supports
        for (int i = 0; i < 100; ++i) {
            const double x = (i % 10) * 3000.0;
            const double z = (i / 10) * 1500.0;
            ViewerTestModel::addBeam(*model, x, z, 3000, QStringLiteral("B%1").arg(i + 1));
            auto support = ViewerTestModel::supportAt(x, QStringLiteral("S%1").arg(i + 1));
            support->SetOrigin(TPoint3D{x, -124, z});
            model->AddSupport(std::move(support));
        }
        view->resize(400, 300);
        view->OnMakeModel = [this](int, int&, int&) { model->BuildOpenGL(*view, options); };
        view->show();
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 5000 && !(view->windowHandle() && view->windowHandle()->isExposed()))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        view->SetViewingPositionForVolume(model->GetBoundingVolume());
        view->Camera().SetMoveMode(mSpin);
    }
};

Scene& scene()
{
    static Scene* s = new Scene;
    return *s;
}

void BM_FrameOf100MembersWhileSpinning(benchmark::State& state)
{
    Scene& s = scene();
    if (!s.view->hasContext()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    s.view->frame(); // glyphs and outlines made once
    for (auto _ : state) {
        s.view->Camera().Spin(dLeftRight, 3);
        s.view->frame();
    }
}
BENCHMARK(BM_FrameOf100MembersWhileSpinning)->Unit(benchmark::kMillisecond);

void BM_PickAtTheCentre(benchmark::State& state)
{
    Scene& s = scene();
    if (!s.view->hasContext()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    s.view->frame();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.view->GetObjectAt(200, 150));
}
BENCHMARK(BM_PickAtTheCentre)->Unit(benchmark::kMillisecond);

} // namespace
