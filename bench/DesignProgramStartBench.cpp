// The design program's start-up on the first paint, up to its first mark
// shown and designed, on a job of 50 marks of the shipped floor joist:
// the link file, the reference checks, the model library, the job header,
// the mark list (each mark's timber checked for a replacement) and the
// first mark.
#include "bench/BenchGuiApp.h"
#include "core/files/SuitePaths.h"
#include "engine/mark/MasterMark.h"
#include "design/window/DesignMain.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/ShippedData.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Builds the job on disk, not in memory: the settings, the job header and the 50 marks are all
// saved below path, and the window later has to find them there. The object must therefore outlive
// every window opened on it.
struct FiftyMarkJob {
    QTemporaryDir dir;
    QString path;

    FiftyMarkJob()
    {
        ensureGuiApp<QApplication>();
        path = dir.path() + u'/';
        copyShippedData(path);
        // The program folder is a setting of the whole process, so it is pointed at the copy
        // before a window is made and is reset in the destructor.
        SuitePaths::setProgramFolder(path);
        const QString jobs = path + QStringLiteral("Jobs/");
        QDir().mkpath(jobs);
        TLumoraSystemData system(path, nullptr);
        // The window is not told which job to open. The saved settings name House as the last
        // file, and the header and the marks are saved under the same name.
        system.PutLastFileName(jobs, QStringLiteral("House"));
        system.Save(path, nullptr);
        TLumoraClientdata client;
        client.Init(false);
        client.Save(jobs, QStringLiteral("House"), path, path, path, 0);
        for (int n = 1; n <= 50; ++n) {
            TDesignData D;
            TKelvracompData K;
            D.PutMark(QStringLiteral("J%1").arg(n));
            D.PutMasterMark(QStringLiteral("FJ1"));
            DesignCalc::LoadMasterMark(mct_Australia, path, QStringLiteral("FJ1"), K, true, D);
            TDesignRecord R = D.GetDesignDataRecord();
            const TTimberRecord& t = K.GetTimberRecord();
            R.Timber = t.Timber;
            R.Grade = t.Grade;
            R.Depth = 240;
            R.Width = 45;
            R.NumberOf = 1;
            R.Spacing = 450;
            R.SpanString = QStringLiteral("3600");
            R.LoadValues[0] = 0.4;
            R.LoadValues[1] = 1.5;
            R.BearingString = K.GetBearing();
            D.PutDesignDataRecord(R);
            D.SaveMark(jobs, QStringLiteral("House"), path);
        }
        // The picture hook is replaced by one that does nothing, so preparing pictures is not in
        // the measured time. It stays replaced after this object is gone.
        DesignMainFunctionUnit::printoutHooks().SetImageInputFromDesignData =
            [](QList<DesignMainFunctionUnit::PictureItemState>&, TDesignData&, TKelvracompData&, bool) {};
    }
    // Runs before the members are destroyed, so the program folder no longer points at the
    // temporary folder when that is removed.
    ~FiftyMarkJob() { SuitePaths::setProgramFolder(QString()); }
};

void BM_StartUpToTheFirstMarkOfAFiftyMarkJob(benchmark::State& state)
{
    FiftyMarkJob job;
    ScriptedPrompts prompts;
    for (auto _ : state) {
        // Making the window is left out of the time; the clock runs for the timer call alone.
        state.PauseTiming();
        auto window = std::make_unique<DesignMain::TMainForm>(1280);
        state.ResumeTiming();
        // what the first paint runs
        window->Timer1Timer();
        benchmark::DoNotOptimize(window->DesignData.GetMark());
        state.PauseTiming();
        // Guards the figure: a start that shows another mark than J1, or a list without its 50
        // entries, is reported as an error and not as a fast run.
        if (window->DesignData.GetMark() != QLatin1String("J1") || window->Current().MarkListBox.size() != 50)
            state.SkipWithError("the first mark was not shown");
        // The changed flag is cleared before the close, so the window does not close with a change
        // still marked.
        window->DesignData.PutDataChanged(false);
        window->close();
        window.reset();
        // The clock must be running again when the pass ends, as the library stops it itself after
        // the last one.
        state.ResumeTiming();
    }
    // Any prompt raised during the passes makes the run an error, with the prompt texts as its
    // message.
    if (!prompts.texts().isEmpty())
        state.SkipWithError(qPrintable(prompts.texts().join(u'|')));
}
BENCHMARK(BM_StartUpToTheFirstMarkOfAFiftyMarkJob)->Unit(benchmark::kMillisecond);

} // namespace
