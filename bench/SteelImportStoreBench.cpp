// 500 sizes of a spreadsheet import stored into one steel material (the
// size file written once for the lot). Target: under 2 s.
#include "legacy/KelvracompInputDialogs/KelvraCompImportSteelDataForm.h"

#include "model/materials/KelvraCompSteel.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

static void BM_StoreFiveHundredImportedRows(benchmark::State& state)
{
    QVector<QStringList> rows;
    for (int i = 0; i < 500; ++i) {
        QStringList cells(KelvracompInputDialogs::SteelImport::FieldCount, QString());
        cells[0] = QStringLiteral("%1x%2x6").arg(50 + i).arg(40 + i % 50);
        cells[1] = QString::number(50 + i);
        cells[2] = QString::number(40 + i % 50);
        cells[5] = QString::asprintf("%.3f", 4.5 + i * 0.1);
        cells[8] = QStringLiteral("200000.000");
        cells[9] = QString::asprintf("%.3f", 600.0 + i);
        cells[25] = QStringLiteral("300");
        cells[26] = QStringLiteral("300");
        rows << cells;
    }
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString path = dir.path() + QLatin1Char('/');
        KelvraCompSteel::StoreNewSteelSection(path, QStringLiteral("Angles"), QStringLiteral("EA"),
                                              KelvraCompSteel::steelShapeName(EA));
        state.ResumeTiming();
        QString error;
        const bool ok = KelvracompInputDialogs::SteelImport::storeRows(path, QStringLiteral("Angles"), rows, 0, &error);
        benchmark::DoNotOptimize(ok);
        if (!ok)
            state.SkipWithError("the rows were not stored");
    }
}
BENCHMARK(BM_StoreFiveHundredImportedRows)->Unit(benchmark::kMillisecond);
