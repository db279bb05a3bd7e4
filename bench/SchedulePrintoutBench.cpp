// The schedule printouts: the cost-only pass of a level's order schedule
// (which the level's overall cost runs) and the screen layout of a member
// schedule of 400 entries.
#include "bench/BenchGuiApp.h"
#include "core/print/KXPainterCanvas.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/takeoff/TTakeoffData.h"
#include "printouts/TakeOffPrintUnit.h"
#include "takeoff/outputs/TakeOffPrintUnitSchedule.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

QList<TOrderList> orderList(int items)
{
    QList<TOrderList> list;
    for (int i = 0; i < items; ++i) {
        TOrderList item;
        item.MaterialLabel_ = QStringLiteral("MGP10 90x%1").arg(35 + i % 10);
        item.FinalKodrelProductCode = QStringLiteral("P%1").arg(i);
        item.UnitCost = 4.5 + i % 7;
        item.PercentageIncrease = i % 3 == 0 ? 10.0 : 0.0;
        item.ISTimber_ = true;
        for (int r = 0; r < 6; ++r)
            item.AdoptedListArray.append(TOrderScheduleRecord{QStringLiteral("%1").arg(2.4 + 0.6 * r),
                                                              QString(), 1 + r, (2.4 + 0.6 * r) * (1 + r) * 4.5});
        list.append(item);
    }
    return list;
}

void BM_CostOnlyPassOf300Items(benchmark::State& state)
{
    ensureGuiApp();
    TTakeoffData job;
    job.PutNumberOfFloors_(1);
    TLumoraClientdata client;
    QList<TOrderList> list = orderList(300);
    KXPainterCanvas canvas;
    for (auto _ : state) {
        int maxX = 0;
        int maxY = 0;
        TNewNumNails nails;
        QList<TSchedulePointer> members;
        TselectRectList rects;
        PrintLocRec page;
        double total = 0.0;
        TakeOffPrintUnit::DisplayOrderSchedule(canvas, nullptr, nullptr, maxY, maxX, 1, members, &list, 'S', nails,
                                               true, true, false, false, false, false, true, false, true, false,
                                               false, true, false, 0, 0, QString(), &client, nullptr, nullptr, &job,
                                               rects, page, total, nullptr, false, QString());
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_CostOnlyPassOf300Items)->Unit(benchmark::kMillisecond);

void BM_MemberScheduleOnScreenOf400Entries(benchmark::State& state)
{
    ensureGuiApp();
    QList<TSchedulePointer> list;
    for (int i = 0; i < 400; ++i) {
        TSchedulePointer e;
        e.Mark = QStringLiteral("B%1").arg(i + 1);
        e.SizeStr = QStringLiteral("240x45 LVL");
        e.Floor = 1;
        e.SizeOK = true;
        e.ShowOnSchedule = true;
        e.ShowN1 = i % 5 == 0;
        e.Description = QStringLiteral("Beam over opening %1").arg(i);
        for (int s = 0; s < 2; ++s) {
            TSupplyListRecord line;
            line.ActualLength1 = line.SupplyLength = QStringLiteral("4.200");
            line.Count = 2;
            line.LHSupportStr_ = QStringLiteral("Wall~W3");
            line.RHSupportStr = QStringLiteral("Post~P2");
            line.JoistNumbers = QStringLiteral("1 2 3 4 5");
            e.NewSupplyList.append(line);
        }
        list.append(e);
    }
    QImage image(1000, 1000, QImage::Format_RGB32);
    QPainter painter(&image);
    KXPainterCanvas canvas(&image, &painter);
    canvas.setFont(QFont(QStringLiteral("Arial"), 9));
    for (auto _ : state) {
        int height = 0;
        int width = 0;
        TselectRectList rects;
        PrintLocRec area;
        TakeOffPrintUnit::DisplaySchedule(canvas, nullptr, nullptr, height, width, 1, 1, list, false, true, true,
                                          true, false, true, true, true, true, false, false, 'S', 0, 0, nullptr,
                                          QString(), nullptr, nullptr, nullptr, rects, area);
        benchmark::DoNotOptimize(height);
    }
}
BENCHMARK(BM_MemberScheduleOnScreenOf400Entries)->Unit(benchmark::kMillisecond);

} // namespace
