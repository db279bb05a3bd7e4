// The load editor of a member with fifteen loads on each axis: filling both
// grids' rules, and showing the whole editor frame (both tables filled).
#include "BenchGuiApp.h"

#include "legacy/KelvracompInputDialogs/VeroziZadiGridRules.h"
#include "legacy/KelvracompInputDialogs/f_VeroziZadiEditorFrame.h"

#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace KelvracompInputDialogs;

namespace {

void fifteenLoads(TKelvracompData& member)
{
    for (LoadAxis axis : {LA_Xaxis_, LA_Yaxis_}) {
        for (int i = 1; i <= MaxLoadRows; ++i) {
            TBeamLoads& r = member.GetLoadArrayRec(axis, i);
            r.LR_LCase = QStringLiteral("A");
            r.LR_LType = i % 2 ? QStringLiteral("P") : QStringLiteral("U");
            r.LR_UDLVarible = QStringLiteral("NONE");
            r.LR_Magnitude = i % 3 ? QStringLiteral("R>B%1:1").arg(i) : QStringLiteral("1.5*SPC 'roof");
            r.LR_Locs = QString::number(300 * i);
            r.LR_LocsY = QStringLiteral("Front Top bearing 0 10 0");
            r.LR_Calculate = true;
        }
    }
    member.PutNumberOfLoadsX(MaxLoadRows, false);
    member.PutNumberOfLoadsY(MaxLoadRows, false);
}

void BM_FillBothGridRules(benchmark::State& state)
{
    TKelvracompData member;
    fifteenLoads(member);
    VeroziZadiGrid x(member, LA_Xaxis_);
    VeroziZadiGrid y(member, LA_Yaxis_);
    for (auto _ : state) {
        x.SetStringGridData();
        y.SetStringGridData();
        benchmark::DoNotOptimize(x.rowCount() + y.rowCount());
    }
}
BENCHMARK(BM_FillBothGridRules)->Unit(benchmark::kMillisecond);

void BM_ShowEditorWithBothGrids(benchmark::State& state)
{
    ensureGuiApp<QApplication>();
    QTemporaryDir dir;
    TKelvracompData member;
    fifteenLoads(member);
    TKelvraSystemData program(dir.path() + QLatin1Char('/'));
    TSystemData settings;
    settings.SysData.ShowUDLListEditor = true;
    TFrameVeroziZadiEditor editor;
    editor.setKelvraSystemData(&program);
    editor.setKelvracompData(&member);
    editor.setSystemData(&settings);
    editor.show();
    for (auto _ : state) {
        editor.DoShow();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ShowEditorWithBothGrids)->Unit(benchmark::kMillisecond);

} // namespace
