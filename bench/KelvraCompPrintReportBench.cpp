// The whole report of a member-design job of 200 marks to PDF: the member
// schedule, the calculation summary, the critical calculations of every
// mark and the member reaction reports. Target: under 60 s.

#include "engine/driver/tests/DriverMembers.h"
#include "legacy/KelvraCompOutput/reporttests/ReportFixtures.h"
#include "testsupport/ScriptedPrompts.h"

#include <benchmark/benchmark.h>

using namespace ReportFixtures;

static void BM_PrintReportOf200Marks(benchmark::State& state)
{
    ReportJob job;
    QStringList marks;
    for (int i = 1; i <= 200; ++i) {
        DriverMember m("3000", {beamLoad("A", "U", "1.5"), beamLoad("2", "U", QByteArray::number(1.0 + (i % 7) * 0.25).constData())});
        const QString mark = QStringLiteral("B%1").arg(i);
        m.comp.PutBM_Mark(mark);
        m.comp.PutPrintComps(true);
        m.comp.SaveCurrentMark(mct_Australia, job.folder.path(), QStringLiteral("JOB"), nullptr, nullptr);
        marks << mark;
    }
    TReportRequest r = job.request();
    r.ScheduleMarks = r.CalcMarks = r.SummaryMarks = marks;
    r.MemberSchedule = r.CalcSummary = r.CriticalCalcs = r.MemberSummary = true;
    int pages = 0;
    for (auto _ : state) {
        ScriptedPrompts prompts({mrYes});
        PrintReport(nullptr, r, job.services());
        state.PauseTiming();
        pages = pdfPages(job.pdfFile());
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintReportOf200Marks)->Unit(benchmark::kSecond)->Iterations(1);
