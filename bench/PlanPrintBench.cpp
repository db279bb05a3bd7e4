// The fit of a three-floor job's plans on an A4 landscape page (the room
// measured, every floor tested, the best-fit scale searched), and one plan
// page of a busy floor printed into a PDF.
#include "bench/BenchGuiApp.h"
#include "core/print/KXPainterCanvas.h"
#include "core/print/KXPdfDocument.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "printouts/TakeOffPrintUnit.h"
#include "takeoff/outputs/TakeOffPrintUnitJobPrintouts.h"
#include "takeoff/outputs/TakeOffPrintUnitPlan.h"
#include "takeoff/outputs/TakeOffOutputsObject.h"
#include "takeoff/outputs/TakeOffPrintUnitPrintAll.h"

#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct ThreeFloors {
    QTemporaryDir dir;
    QString path = dir.path() + u'/';
    TTakeoffData job;
    TLumoraSystemData settings{path, nullptr};
    TTakeoffSystemdata takeoffSettings;
    TLumoraClientdata client;
    QImage image{16, 16, QImage::Format_RGB32};
    KXPainterCanvas measure{&image};

    ThreeFloors()
    {
        job.PutNumberOfFloors_(3);
        for (int f = 1; f <= 3; ++f) {
            job.PutFloorPlan(f, true);
            TTakeoffWallData& walls = job.GetTakeoffWallData();
            // 60 walls a floor, the plans 18 to 22 m wide
            for (int i = 0; i < 60; ++i) {
                TWallData w;
                w.SearchMark = f * 1000 + i;
                w.PrintWallNumber_ = i + 1;
                const int row = i / 10;
                const int col = i % 10;
                const int span = 1800 + 200 * (f - 1) / 5;
                w.StartActualCo_ord = {col * span, row * 2000};
                w.EndActualCo_ord = {col * span + span - 100, row * 2000};
                w.StartIntActual = w.StartActualCo_ord + QPoint(0, 90);
                w.EndIntActual = w.EndActualCo_ord + QPoint(0, 90);
                w.LoadBearing = true;
                w.WallType = QStringLiteral("BV");
                (i % 2 ? walls.ExternalList(f) : walls.InternalList(f))->append(w);
            }
            for (int i = 0; i < 30; ++i)
                job.AddPostsData({i * 600, 11000 + f * 100}, QStringLiteral("P%1").arg(i), -1, f,
                                 QStringLiteral("Post"), QString(), 90, 90);
        }
        takeoffSettings.PutScreenColor(0xFFFFFF);
        takeoffSettings.PutArrowRatio(1.0);
    }
};

void CanPrintToScaleThreeFloors(benchmark::State& state)
{
    ensureGuiApp();
    ThreeFloors j;
    KXPdfDocument pdf(j.path + QStringLiteral("fit.pdf"));
    pdf.newPage(QPageSize(QPageSize::A4), QPageLayout::Landscape);
    for (auto _ : state) {
        bool toScale = false;
        const bool ok = TakeOffPrintUnit::CanPrintToScale(j.measure, j.path, j.settings, j.job, nullptr, &pdf,
                                                          &j.client, 1, 0, false, toScale);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(CanPrintToScaleThreeFloors)->Unit(benchmark::kMillisecond);

void PlanPageToPdf(benchmark::State& state)
{
    ensureGuiApp();
    ThreeFloors j;
    j.settings.PutPrintToScale(true);
    j.settings.PutPrintScale(100);
    KXPdfDocument pdf(j.path + QStringLiteral("plan.pdf"));
    for (auto _ : state) {
        pdf.newPage(QPageSize(QPageSize::A4), QPageLayout::Landscape);
        PrintLocRec page;
        TakeOffPrintUnit::DisplayPlan(pdf.canvas(), j.measure, 2, 0, false, false, true, false, true, true, false,
                                      j.job, j.path, nullptr, &pdf, &j.client, j.settings, j.takeoffSettings, 0, 0, 0,
                                      page);
    }
    pdf.close();
}
BENCHMARK(PlanPageToPdf)->Unit(benchmark::kMillisecond);

} // namespace

namespace {
// The test a plan page makes in the room its frame left: every floor's
// extents and the best-fit search, without laying out a trial page.
void CanPrintToScaleInRoomThreeFloors(benchmark::State& state)
{
    ensureGuiApp();
    ThreeFloors j;
    for (auto _ : state) {
        bool toScale = false;
        benchmark::DoNotOptimize(
            TakeOffPrintUnit::CanPrintToScaleInRoom(QSizeF(250, 140), j.settings, j.job, 0, false, toScale));
    }
}
BENCHMARK(CanPrintToScaleInRoomThreeFloors)->Unit(benchmark::kMillisecond);
} // namespace

namespace {
// A member schedule of 40 costed entries a floor, two of them with holes
// and one supplied by others.
void addMemberSchedule(ThreeFloors& j)
{
    QList<TSchedulePointer> list;
    for (int f = 1; f <= 3; ++f)
        for (int i = 0; i < 40; ++i) {
            TSchedulePointer e;
            e.Mark = QStringLiteral("B%1").arg(i + 1);
            e.Floor = f;
            e.SizeStr = QStringLiteral("%1x45").arg(140 + 50 * (i % 4));
            e.Material = QStringLiteral("Pine");
            e.Grade = QStringLiteral("F7");
            e.Depth = 140 + 50 * (i % 4);
            e.Width = 45;
            e.IsTimber = true;
            e.ShowOnSchedule = true;
            e.UnitCost_ = 5.0;
            e.ByOthers = i == 39;
            for (int k = 0; k < 1 + i % 3; ++k) {
                TSupplyListRecord line;
                line.SupplyLength = QString::number(2.4 + 0.6 * k, 'f', 1);
                line.StockLength_ = line.SupplyLength;
                line.Count = 1 + i % 5;
                line.Cost = line.SupplyLength.toDouble() * line.Count * 5.0;
                if (i < 2)
                    line.RoundHoleStr_ = QStringLiteral("50 dia @ 600");
                e.NewSupplyList.append(line);
            }
            list.append(e);
        }
    j.job.PutStartMemberSchedule(list);
}

// Every plan of the three floors (beam plans with their posts and walls,
// a service plan and its notes on each floor) and every schedule printed
// into one PDF.
void PrintAllThreeFloorsToPdf(benchmark::State& state)
{
    ensureGuiApp();
    ThreeFloors j;
    TakeOffOutputsObject outputs;
    addMemberSchedule(j);
    const TakeOffPrintUnit::JobSchedulePrintouts schedules =
        TakeOffPrintUnit::JobSchedules(j.path, j.job, j.settings, &j.client, nullptr);
    for (int f = 1; f <= 3; ++f) {
        PServiceData s = j.job.AddServiceDataPtr(f, -1);
        s->ServiceName = QStringLiteral("DUCT%1").arg(f);
        s->Notes = QStringLiteral("Under the hall");
        s->ActualCo_ord_CL = {QStringLiteral("1000 1000"), QStringLiteral("9000 1000")};
    }
    int n = 0;
    for (auto _ : state) {
        KXPdfDocument pdf(j.path + QStringLiteral("job%1.pdf").arg(n++));
        pdf.newPage(QPageSize(QPageSize::A4), QPageLayout::Landscape);
        int page = 0;
        PrintLocRec area;
        TakeOffPrintUnit::PrintAll(j.measure, false, false, page, 0, j.path, j.job, j.settings, j.takeoffSettings,
                                   &j.client, nullptr, &pdf, area, schedules);
        pdf.close();
        state.counters["pages"] = page;
    }
}
BENCHMARK(PrintAllThreeFloorsToPdf)->Unit(benchmark::kMillisecond);

void PrintToDxfThreeFloors(benchmark::State& state)
{
    ensureGuiApp();
    ThreeFloors j;
    TakeOffOutputsObject outputs;
    addMemberSchedule(j);
    const TakeOffPrintUnit::JobSchedulePrintouts schedules =
        TakeOffPrintUnit::JobSchedules(j.path, j.job, j.settings, &j.client, nullptr);
    j.job.RecalcExtents_(0, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(TakeOffPrintUnit::PrintToDXF(j.measure, false, j.path, j.path,
                                                              QStringLiteral("JOB.DXF"), j.job, j.settings,
                                                              j.takeoffSettings, &j.client, schedules));
}
BENCHMARK(PrintToDxfThreeFloors)->Unit(benchmark::kMillisecond);
} // namespace
