// Listing the sizes a timber picker offers over the shipped reference data:
// the timbers of a size list available in a state, then the grades of one
// timber, its widths and the depths of every width, as the takeoff dialogs
// fill their pickers. The parsed ini files are shared through the ini
// cache, so the files are read once and then only checked for changes.
#include "core/files/SuitePaths.h"
#include "model/materials/KelvraCompTimberClass.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct ShippedCopy {
    QTemporaryDir dir;
    QString path;
    ShippedCopy()
    {
        const QDir source(QStringLiteral(LUMORA_SOURCE_DIR "/data"));
        path = dir.path() + QLatin1Char('/');
        for (const QString& f : source.entryList(QDir::Files))
            QFile::copy(source.absoluteFilePath(f), path + f);
    }
};

// All sizes of every grade of `timber` in `state`: the picker's full walk.
int listSizes(TNewLumoraTimberSize& lists, const QString& path, const QString& timber, TState state)
{
    int count = 0;
    QStringList grades;
    lists.GetGrades(mct_Australia, timber, path, path, path, grades, true, state);
    for (const QString& grade : grades) {
        QStringList widths;
        lists.GetWidths(mct_Australia, timber, grade, path, path, path, widths, true, state, false, 0);
        for (const QString& width : widths) {
            QStringList depths;
            lists.GetDepths(mct_Australia, timber, grade, path, path, path, width.toInt(), depths, true, state,
                false, 0);
            count += static_cast<int>(depths.size());
        }
    }
    return count;
}

void BM_PickerSizesOfOneGrade(benchmark::State& state)
{
    ShippedCopy data;
    TNewLumoraTimberSize lists(mct_Australia, data.path);
    lists.LoadMark(mct_Australia, QStringLiteral("Standard"), data.path);
    for (auto _ : state) {
        QStringList timbers;
        lists.GetTimbers(mct_Australia, timbers, true, false, data.path, data.path, data.path, NSW);
        QStringList widths;
        lists.GetWidths(mct_Australia, QStringLiteral("Radiata Pine"), QStringLiteral("MGP10"), data.path, data.path,
            data.path, widths, true, NSW, false, 0);
        QStringList depths;
        lists.GetDepths(mct_Australia, QStringLiteral("Radiata Pine"), QStringLiteral("MGP10"), data.path, data.path,
            data.path, 45, depths, true, NSW, false, 0);
        benchmark::DoNotOptimize(depths.size() + widths.size() + timbers.size());
    }
}
BENCHMARK(BM_PickerSizesOfOneGrade)->Unit(benchmark::kMillisecond);

void BM_PickerAllSizesOfATimber(benchmark::State& state)
{
    ShippedCopy data;
    TNewLumoraTimberSize lists(mct_Australia, data.path);
    lists.LoadMark(mct_Australia, QStringLiteral("Standard"), data.path);
    int sizes = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(sizes = listSizes(lists, data.path, QStringLiteral("Radiata Pine"), VIC));
    state.counters["sizes"] = sizes;
}
BENCHMARK(BM_PickerAllSizesOfATimber)->Unit(benchmark::kMillisecond);

} // namespace
