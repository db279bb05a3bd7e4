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
#include "takeoff/a3/composer/A3ComposerRules.h"
#include "core/print/KXPainterCanvas.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

// Marks count from 1 and descriptions from 0, so the first member is B1 with "Beam over opening
// 0". Apart from those two texts the members are alike, each with one supply line.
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

// The benches hand the paper number and the 300 to A3PaperMetrics as well, so a change here has to
// be made there too.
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

// dir stands first so that it is destroyed last: the temporary folder goes only after the members
// below it. cutting stays empty, so the sheet source gets member records but no cutting lines.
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

// Linux reports ru_maxrss in kilobytes, so 524288 becomes 512. The figure is the high-water mark
// of the whole process and never falls, so it also takes in benches that ran earlier in the same
// process.
long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// The fixture, settings and layout are made once, outside the timed loop. The source, the lists
// and the measuring canvas are new in each pass, because BuildA3Sheet writes into the lists and a
// second build must not find the first one's graphics there.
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

// Each pass times two steps whose order is fixed: BuildA3Sheet fills graphics and leaders, and
// CreateA3PDF then writes from those same two lists.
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
// The fixed count of two passes replaces the library's own choice of an iteration count.
BENCHMARK(BM_A0FloorToPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

// The composer on the busy floor's A1 sheet, with its 200-member schedule.
struct Composer {
    // The members stand in order of dependence: suite takes f's folder, and the context given to
    // rules holds the addresses of suite and of f's data. rules comes last so that it is destroyed
    // first, while those still exist.
    Floor f;
    TLumoraSystemData suite{f.folder(), nullptr};
    std::unique_ptr<A3ComposerRules> rules;
    Composer()
    {
        suite.PutLastFileName(f.folder(), QStringLiteral("Bench"));
        TakeoffDialogContext context;
        context.SystemPath = f.folder();
        context.SystemData = &suite;
        context.ClientData = &f.client;
        context.TakeoffData = &f.job;
        context.TakeoffSettings = &f.settings;
        // The callback captures its own copy of this list, so it does not reach back into f. QList
        // shares its data until one side changes, which keeps the copy cheap.
        const QList<TSchedulePointer> schedule = f.schedule;
        rules = std::make_unique<A3ComposerRules>(context, 1, A3ComposerRules::SourceMaker{},
                                                  [schedule](int, bool first, A3ComposerLists& lists) {
                                                      if (first)
                                                          lists.MemberSchedule = schedule;
                                                  });
        rules->SetViewSize(1000, 800);
        rules->SetPaperSize(1);
    }
};

// The same rules object is rebuilt in each pass, unlike the sheet bench, which starts from new
// lists every time.
void BM_A3ComposerRebuildOfA1Floor(benchmark::State& state)
{
    ensureGuiApp();
    Composer c;
    for (auto _ : state) {
        c.rules->Rebuild();
        benchmark::DoNotOptimize(c.rules->Graphics().size());
    }
}
BENCHMARK(BM_A3ComposerRebuildOfA1Floor)->Unit(benchmark::kMillisecond);

// One step of dragging the member schedule at zoom 4: the move and the
// overlay's repaint of the region it left and entered.
void BM_A3OverlayRepaintDuringDragAtZoom4(benchmark::State& state)
{
    ensureGuiApp();
    Composer c;
    A3ComposerRules& r = *c.rules;
    r.Rebuild();
    r.ZoomIn();
    r.ZoomIn();
    // This points into the rules' own graphics and is used to the end of the bench, so nothing
    // after it may rebuild them. The loop has no break: with several Schedule1 graphics the last
    // one would be taken.
    TA3ScreenGraphic* schedule = nullptr;
    for (TA3ScreenGraphic& g : r.Graphics())
        if (g.GraphicType == Schedule1)
            schedule = &g;
    if (!schedule || schedule->DrawRect.width() <= 0) {
        state.SkipWithError("no member schedule");
        return;
    }
    // Both sizes are read before DrawRect is overwritten, so the schedule keeps its size at the
    // new place: with w = 3000 it runs from 2000 to 5000.
    const int w = schedule->DrawRect.width();
    const int h = schedule->DrawRect.height();
    schedule->DrawRect = TRect{2000, 1000, 2000 + w, 1000 + h};
    // Painted once, then used as the background of each step. The inner block ends the painter
    // before the image is read as a source.
    QImage sheet(r.PaintSize(), QImage::Format_RGB32);
    {
        QPainter painter(&sheet);
        KXPainterCanvas canvas(&sheet, &painter);
        r.PaintSheet(canvas);
    }
    const TRect at = A3ComposerRules::SheetToScreen(schedule->DrawRect, r.ScreenScale(), r.Zoom());
    // The press goes to the middle of the schedule in screen coordinates, so that it lands on the
    // schedule and starts a drag.
    QPoint mouse((at.Left + at.Right) / 2, (at.Top + at.Bottom) / 2);
    r.LeftButtonDown(mouse);
    if (!r.Dragging()) {
        state.SkipWithError("the schedule was not picked");
        return;
    }
    QImage overlay(r.PaintSize(), QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        const TRect before = A3ComposerRules::SheetToScreen(schedule->DrawRect, r.ScreenScale(), r.Zoom());
        // Even steps add (6, 4) and odd steps take it away, so the drag swings between two points
        // and does not drift, however many passes are run.
        mouse += (step++ % 2) ? QPoint(-6, -4) : QPoint(6, 4);
        r.MouseMove(mouse);
        const TRect now = A3ComposerRules::SheetToScreen(schedule->DrawRect, r.ScreenScale(), r.Zoom());
        // The region covers the old and the new place with a margin of 12 pixels. A 200x50
        // rectangle going from (100, 100) to (106, 104) gives a union of 206x54, and then 230x78
        // from (88, 88).
        const QRect dirty = QRect(before.Left, before.Top, before.width(), before.height())
                                .united(QRect(now.Left, now.Top, now.width(), now.height()))
                                .adjusted(-12, -12, 12, 12);
        QPainter painter(&overlay);
        painter.setClipRect(dirty);
        // Source mode replaces pixels. In SourceOver a transparent fill would change nothing and
        // the previous step's picture would stay, so the mode is switched for the fill only.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(dirty, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // the sheet under the region, then the overlay above it
        painter.drawImage(dirty.topLeft(), sheet, dirty);
        KXPainterCanvas canvas(&overlay, &painter);
        r.PaintOverlay(canvas);
    }
    r.LeftButtonUp(mouse);
    // The conversion to double comes before the multiplication, so a large image cannot overflow
    // an int.
    state.counters["overlay_px"] = double(overlay.width()) * overlay.height();
}
BENCHMARK(BM_A3OverlayRepaintDuringDragAtZoom4)->Unit(benchmark::kMillisecond);

} // namespace
