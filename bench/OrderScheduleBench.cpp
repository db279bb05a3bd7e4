// Cutting the lengths of one order item from stock lengths: 1000 pieces,
// once grouped into 40 lengths of 25 pieces, once as 1000 lengths of one
// piece each.
#include "takeoff/outputs/TakeOffScheduleUnitOrder.h"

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

} // namespace
