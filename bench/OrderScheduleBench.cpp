// Cutting the lengths of one order item from stock lengths: 1000 pieces,
// once grouped into 40 lengths of 25 pieces, once as 1000 lengths of one
// piece each. Building the order list of a level of 300 members in 30
// sizes, cut from stock lengths.
#include "takeoff/outputs/TakeOffScheduleUnitOrder.h"

#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/takeoff/TakeOffScheduleUnit.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

TOrderList itemOfPieces(int lines, int piecesPerLine)
{
    TOrderList item;
    item.UnitCost = 5.0;
    for (int i = 0; i < lines; ++i) {
        // 0.600 m to 5.990 m, in steps that do not repeat a length.
        const double metres = 0.6 + (i * 5390 / lines) / 1000.0;
        const QString length = QString::number(metres, 'f', 3);
        item.ProgramGeneratedList.append(QStringLiteral("%1,%2,0.00,,%1").arg(length).arg(piecesPerLine));
    }
    TakeOffScheduleUnit::PutListIntoAccendingOrder(item.ProgramGeneratedList);
    return item;
}

void cut(benchmark::State& state, int lines, int piecesPerLine)
{
    const TOrderList source = itemOfPieces(lines, piecesPerLine);
    const QList<int> stock{3600, 4200, 4800, 5400, 6000};
    for (auto _ : state) {
        TOrderList item = source;
        TakeOffScheduleUnit::CutItemFromStock(item, stock, false);
        benchmark::DoNotOptimize(item.OrderSchedule);
    }
}

void BM_Cut1000PiecesOf40Lengths(benchmark::State& state)
{
    cut(state, 40, 25);
}
BENCHMARK(BM_Cut1000PiecesOf40Lengths)->Unit(benchmark::kMillisecond);

void BM_Cut1000PiecesOf1000Lengths(benchmark::State& state)
{
    cut(state, 1000, 1);
}
BENCHMARK(BM_Cut1000PiecesOf1000Lengths)->Unit(benchmark::kMillisecond);

void BM_OrderListOf300Members(benchmark::State& state)
{
    QTemporaryDir dir;
    for (const char* name : {"TimbProp.dta", "ORDER LENGTHS.DTA"})
        QFile::copy(QStringLiteral(LUMORA_SOURCE_DIR "/data/") + QLatin1String(name),
                    dir.filePath(QLatin1String(name)));
    const QString path = dir.path() + u'/';
    TLumoraSystemData system(path, nullptr);
    system.PutDetermineCuttingSchedule(true);
    TLumoraClientdata client;
    QList<TSchedulePointer> schedule;
    for (int i = 0; i < 300; ++i) {
        TSchedulePointer& e = TakeOffScheduleUnit::AddSchedulePointer_(schedule, 1, i + 1, 0);
        e.Mark = QStringLiteral("B%1").arg(i + 1);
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
    for (auto _ : state) {
        QList<TOrderList> orders;
        TNewNumNails nails;
        TakeOffScheduleUnit::SetOrderScheduleList(orders, path, nullptr, client, system, schedule, 1, 1, nails, false,
                                                  false, true, nullptr);
        benchmark::DoNotOptimize(orders);
    }
}
BENCHMARK(BM_OrderListOf300Members)->Unit(benchmark::kMillisecond);

} // namespace
