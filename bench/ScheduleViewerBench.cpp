// The schedule viewer on a two-floor job of 300 members a floor: a floor
// step (the cost changes of the floor left stored, both order lists of the
// new floor built) and laying out the order view of a floor on screen.
#include "takeoff/schedules/ScheduleViewerRules.h"

#include "bench/BenchGuiApp.h"
#include "core/print/KXPainterCanvas.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeOffScheduleUnit.h"
#include "takeoff/outputs/TakeOffPrintUnitOrder.h"
#include "takeoff/outputs/TakeOffScheduleUnitOrder.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct Job {
    QTemporaryDir dir;
    QString path;
    TLumoraSystemData system;
    TLumoraClientdata client;
    TTakeoffData job;
    QList<TSchedulePointer> schedule;

    Job() : path(copyData(dir)), system(path, nullptr)
    {
        system.PutDetermineCuttingSchedule(true);
        job.PutNumberOfFloors_(2);
        for (int floor = 1; floor <= 2; ++floor) {
            for (int i = 0; i < 300; ++i) {
                TSchedulePointer& e = TakeOffScheduleUnit::AddSchedulePointer_(schedule, floor, i + 1, 0);
                e.Mark = QStringLiteral("B%1-%2").arg(floor).arg(i + 1);
                e.Material = QStringLiteral("Radiata Pine");
                e.Grade = QStringLiteral("MGP10");
                e.Depth = 90 + 10 * (i % 30);
                e.Width = 45;
                e.SizeStr = QStringLiteral("%1x45 MGP10 Radiata Pine").arg(e.Depth);
                e.IsTimber = true;
                e.UnitCost_ = 4.5;
                for (int l = 0; l < 3; ++l) {
                    TakeOffScheduleUnit::AddNewSupplyList(e.NewSupplyList);
                    TSupplyListRecord& s = e.NewSupplyList.last();
                    s.SupplyLength = QString::number(1.2 + 0.3 * ((i + l) % 12), 'f', 1);
                    s.StockLength_ = s.SupplyLength;
                    s.Count = 1 + l;
                }
            }
        }
        job.PutStartMemberSchedule(schedule);
    }
    static QString copyData(QTemporaryDir& dir)
    {
        for (const char* name : {"TimbProp.dta", "ORDER LENGTHS.DTA"})
            QFile::copy(QStringLiteral(LUMORA_SOURCE_DIR "/data/") + QLatin1String(name),
                        dir.filePath(QLatin1String(name)));
        return dir.path() + u'/';
    }
    void build(QList<TOrderList>& list, int floor, bool cutting, TNewNumNails& nails)
    {
        TakeOffScheduleUnit::DisposeOrderList(list);
        TakeOffScheduleUnit::SetOrderScheduleList(list, path, &job, client, system, schedule, floor, 2, nails, cutting,
                                                  false, true, nullptr);
    }
};

void BM_FloorStepOf300Members(benchmark::State& state)
{
    Job j;
    QList<TOrderList> order;
    QList<TOrderList> cutting;
    TNewNumNails nails;
    j.build(order, 1, false, nails);
    for (QList<TOrderList>::iterator i = order.begin(); i != order.end(); ++i)
        i->PercentageIncrease = 5;
    ScheduleViewerRules::FloorState floors{1, 1, 2};
    for (auto _ : state) {
        if (floors.CurrentFloor == 1)
            ScheduleViewerRules::NextFloorStep(floors);
        else
            ScheduleViewerRules::LastFloorStep(floors);
        ScheduleViewerRules::StoreOrderCostAdjustments(order, floors.PreviousFloor, j.job);
        nails.clear();
        j.build(order, floors.CurrentFloor, false, nails);
        TNewNumNails discarded;
        j.build(cutting, floors.CurrentFloor, true, discarded);
        benchmark::DoNotOptimize(order);
        benchmark::DoNotOptimize(cutting);
    }
}
BENCHMARK(BM_FloorStepOf300Members)->Unit(benchmark::kMillisecond);

void BM_OrderViewOf300Members(benchmark::State& state)
{
    ensureGuiApp();
    Job j;
    QList<TOrderList> order;
    TNewNumNails nails;
    j.build(order, 1, false, nails);
    QImage page(1200, 800, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&page);
        KXPainterCanvas canvas(&page, &painter);
        int height = page.height();
        int width = page.width();
        TselectRectList rects;
        PrintLocRec area;
        double total = 0.0;
        TakeOffPrintUnit::DisplayOrderSchedule(canvas, nullptr, nullptr, height, width, 1, j.schedule, &order, 'S',
                                               nails, true, true, false, true, false, false, true, true, true, false,
                                               false, false, true, 0, 0, j.path, &j.client, &j.system, nullptr, &j.job,
                                               rects, area, total, nullptr, false, QString());
        benchmark::DoNotOptimize(height);
    }
}
BENCHMARK(BM_OrderViewOf300Members)->Unit(benchmark::kMillisecond);

} // namespace
