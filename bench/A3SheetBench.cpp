// The Site Issue Plan of a busy floor: building its sheet (plan, legend,
// heading and a member schedule of 200 members) and writing an A0 sheet of
// it to PDF. The peak memory of the process is reported as a counter.
#include "bench/BenchBusyFloor.h"
#include "bench/BenchGuiApp.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "takeoff/a3/A3TakeoffSource.h"
#include "takeoff/a3/A3Drawing.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

QList<TSchedulePointer> members(int n)
{
    QList<TSchedulePointer> list;
    for (int i = 0; i < n; ++i) {
        TSchedulePointer e;
        e.Mark = QStringLiteral("B%1").arg(i + 1);
        e.SizeStr = QStringLiteral("240x45 LVL");
        e.Floor = 1;
        e.SizeOK = true;
        e.ShowOnSchedule = true;
        e.Description = QStringLiteral("Beam over opening %1").arg(i);
        TSupplyListRecord line;
        line.ActualLength1 = line.SupplyLength = QStringLiteral("4.200");
        line.Count = 2;
        line.LHSupportStr_ = QStringLiteral("Wall~W3");
        line.RHSupportStr = QStringLiteral("Post~P2");
        line.JoistNumbers = QStringLiteral("1 2 3 4 5");
        e.NewSupplyList.append(line);
        list.append(e);
    }
    return list;
}

TA3PageLayoutRecord layoutOf(int paper)
{
    TA3PageLayoutRecord l;
    l.ShowSchedule = l.ShowCuttingSchedule = l.ShowJoistSpacing = l.ShowLoadTable = true;
    l.ShowBracketSchedule = l.ShowPenetrationSchedule = l.ShowWallLegend = true;
    l.ShowSupport = l.ShowNotes = l.ShowLengths_Count_JoistNumber = true;
    l.ShowPlanToScale = true;
    l.PlanScale = 100;
    l.PaperSize = paper;
    l.FirstSheetLandscape = true;
    l.ShowSheetNumbers = true;
    l.SheetNumber1 = 1;
    l.NumberOfSheets = 1;
    l.ScheduleFont.FR_name = QStringLiteral("Arial");
    l.ScheduleFont.FR_size = 8;
    l.PrinterDPI = 300;
    l.SchedulePageNumber1 = 1;
    return l;
}

struct Floor {
    QTemporaryDir dir;
    TTakeoffData job;
    TTakeoffSystemdata settings;
    TLumoraClientdata client;
    QList<TSchedulePointer> schedule = members(200);
    QStringList cutting;
    Floor()
    {
        job.PutNumberOfFloors_(1);
        fillBusyFloor(job, 1);
        client.PutJobName(QStringLiteral("Bench"));
    }
    QString folder() const { return dir.path() + QLatin1Char('/'); }
};

long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void BM_BuildA3SheetOf200Members(benchmark::State& state)
{
    ensureGuiApp();
    Floor f;
    TLumoraSystemData suite{f.folder(), nullptr};
    const TA3PageLayoutRecord layout = layoutOf(3);
    for (auto _ : state) {
        A3TakeoffBlockSource source(f.folder(), 1, f.job, f.settings, suite, f.client, layout, f.schedule, f.cutting);
        TA3GraphicList graphics;
        TA3LeaderList leaders;
        A3DrawingCanvas measure(300);
        const A3SheetBuild b = BuildA3Sheet(f.folder(), 1000, 800, false, leaders, graphics, source, suite, f.client,
                                            layout, measure, A3PaperMetrics(3, true, 300), 1);
        benchmark::DoNotOptimize(b.Area);
    }
}
BENCHMARK(BM_BuildA3SheetOf200Members)->Unit(benchmark::kMillisecond);

void BM_A0FloorToPdf(benchmark::State& state)
{
    ensureGuiApp();
    Floor f;
    TLumoraSystemData suite{f.folder(), nullptr};
    suite.SysData.LastFilePath1 = f.folder();
    suite.SysData.LastFileName = QStringLiteral("Bench");
    const TA3PageLayoutRecord layout = layoutOf(0);
    for (auto _ : state) {
        A3TakeoffBlockSource source(f.folder(), 1, f.job, f.settings, suite, f.client, layout, f.schedule, f.cutting);
        TA3GraphicList graphics;
        TA3LeaderList leaders;
        A3DrawingCanvas measure(300);
        BuildA3Sheet(f.folder(), 1000, 800, false, leaders, graphics, source, suite, f.client, layout, measure,
                     A3PaperMetrics(0, true, 300), 1);
        const bool ok = CreateA3PDF(f.folder(), graphics, nullptr, f.client, layout, suite, leaders);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["peak_MB"] = double(peakMegabytes());
}
BENCHMARK(BM_A0FloorToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
