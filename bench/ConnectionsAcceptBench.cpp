// The selected connection dialog's Accept in job mode over 100 ticked
// marks of a job's design marks: the other-connection check, the end
// reactions of each mark (15 combinations at two supports) against the
// bracket's options, the costs and the choice recorded.
#include "bench/BenchGuiApp.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/member/TDesignData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "programs/connections/TSelectedConnectionDlg.h"
#include "testsupport/ShippedData.h"
#include "testsupport/TestFolder.h"

#include <QApplication>
#include <QListWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Marks = 100;

// Holds what the dialogs point to: the folder with the data, the settings and the client data. The
// folder is declared first, so it is destroyed last, after the settings that were opened on its
// path.
struct Job {
    TestFolder folder;
    std::unique_ptr<TLumoraSystemData> settings;
    TLumoraClientdata client;

    Job()
    {
        copyShippedData(folder.path());
        const QString jobs = folder.path() + QStringLiteral("Jobs/");
        TDesignData design;
        for (int m = 1; m <= Marks; ++m) {
            const QString mark = QStringLiteral("J%1").arg(m);
            design.LoadMark(mct_Australia, jobs, QStringLiteral("BENCH"), folder.path(), mark);
            // This is a copy; the new spans reach the design only through PutDesignDataRecord.
            TDesignRecord rec = design.GetDesignDataRecord();
            rec.SpanString = m % 2 ? QStringLiteral("3600") : QStringLiteral("3000 2400");
            design.PutDesignDataRecord(rec);
            for (int s = 1; s <= 10; ++s)
                for (int lc = 1; lc <= 15; ++lc)
                    design.PutReaction(s, lc, lc == 2 ? -0.2 : 0.5 + 0.01 * lc);
            design.PutDataChanged(true);
            design.SaveMark(jobs, QStringLiteral("BENCH"), folder.path());
        }
        settings = std::make_unique<TLumoraSystemData>(folder.path(), nullptr);
        settings->PutLastFileName(jobs, QStringLiteral("BENCH"));
    }
};

void BM_JobModeAcceptOf100Marks(benchmark::State& state)
{
    // The dialog is a widget, so it needs a QApplication, made before the first dialog; a
    // QGuiApplication would not do.
    ensureGuiApp<QApplication>();
    // Static, because the library may call this function several times to settle the number of
    // passes, and saving 100 marks anew each time would be slow.
    static Job job;
    for (auto _ : state) {
        state.PauseTiming();
        // New in each pass, so that Accept starts without recorded choices and the count of 1
        // below holds. It is declared before the dialog, which is given a pointer to it, and so
        // outlives it.
        TSelectedDetails selections;
        selections.LoadMarksList(job.settings->GetLastFilePath(), QStringLiteral("BENCH"));
        TSelectedConnectionDlg::Arguments args;
        args.SystemPath = job.folder.path();
        args.ConnectFName = QStringLiteral("JH190-45.jpg");
        args.SystemData = job.settings.get();
        args.ClientData = &job.client;
        args.SelectedDetails = &selections;
        TSelectedConnectionDlg dialog(nullptr, args);
        for (int i = 0; i < dialog.MarksListBox->count(); ++i)
            dialog.MarksListBox->item(i)->setCheckState(Qt::Checked);
        state.ResumeTiming();
        dialog.OkBtnClick();
        benchmark::DoNotOptimize(selections.entries().size());
        // The 100 marks share one bracket and are expected as a single entry, not one for each
        // mark.
        if (selections.entries().size() != 1 || dialog.result() != QDialog::Accepted)
            state.SkipWithError("the marks were not recorded");
    }
}
BENCHMARK(BM_JobModeAcceptOf100Marks)->Unit(benchmark::kMillisecond);

} // namespace
