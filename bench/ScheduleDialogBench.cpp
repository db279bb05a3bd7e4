// The member schedule dialog of the result dialogs library: a screen page
// of a full schedule redrawn and resized (target under 200 ms each), and
// ten schedules saved as DXF files (target under 2 s).
#include "BenchGuiApp.h"

#include "legacy/KelvraCompOutPutDialogs/ScheduleDialogRules.h"
#include "legacy/KelvraCompOutput/scheduletests/ScheduleJob.h"
#include "model/jobs/KelvraCompClientData.h"
#include "testsupport/ScheduleFixture.h"
#include "testsupport/ScriptedPrompts.h"

#include <benchmark/benchmark.h>

using namespace KelvraCompOutPutDialogs;
using namespace ScheduleTests;

namespace {

struct Job {
    ScheduleJob job;
    TClientData client;
    TestFolder output;
    std::unique_ptr<TKELVRAPrinter> printer;
    std::unique_ptr<ScheduleDialogRules> rules;

    Job(int schedules, int marksEach)
    {
        ensureGuiApp();
        for (int s = 1; s <= schedules; ++s)
            for (int m = 1; m <= marksEach; ++m) {
                TKelvracompData member;
                member.GetBeamDataRecord() =
                    timberMark(QStringLiteral("S%1M%2").arg(s).arg(m), QStringLiteral("Seasoned Hardwood"),
                               QStringLiteral("F17"), 190 + 10 * (m % 5), 45, 1 + m % 2,
                               QStringLiteral("Fix to each support with two M12 bolts and washers"));
                member.PutDisplayOnScheduleNumber(s);
                job.add(member.GetBeamDataRecord());
            }
        printer = std::make_unique<TKELVRAPrinter>(std::make_unique<ScheduleFixture::PdfPrinters>(
            output.file("out.pdf"), TDeviceMode::DMORIENT_PORTRAIT));
        printer->SetPrinterIndex(0);
        const ScheduleDialogInputs inputs{job.design, job.settings, client, job.member, job.timber, job.steel,
                                          job.folder.path(), scheduleData(), false, false, {}, {}, {}};
        rules = std::make_unique<ScheduleDialogRules>(inputs, printer.get());
        rules->Create();
        rules->FormShow(1200, 800);
        rules->DXFFolder = output.path();
    }
};

void BM_SchedulePageRedraw(benchmark::State& state)
{
    Job j(1, 40);
    for (auto _ : state) {
        j.rules->Draw();
        benchmark::DoNotOptimize(j.rules->Image().constBits());
    }
}
BENCHMARK(BM_SchedulePageRedraw)->Unit(benchmark::kMillisecond);

void BM_SchedulePageResize(benchmark::State& state)
{
    Job j(1, 40);
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        j.rules->Resize(wide ? 1400 : 1200, 800);
        benchmark::DoNotOptimize(j.rules->Image().constBits());
    }
}
BENCHMARK(BM_SchedulePageResize)->Unit(benchmark::kMillisecond);

void BM_TenSchedulesToDXF(benchmark::State& state)
{
    Job j(10, 8);
    for (auto _ : state) {
        ScriptedPrompts prompts({mrYesToAll, mrOk});
        if (!j.rules->SaveAllAsDXF())
            state.SkipWithError("the schedules were not saved");
    }
}
BENCHMARK(BM_TenSchedulesToDXF)->Unit(benchmark::kMillisecond);

} // namespace
