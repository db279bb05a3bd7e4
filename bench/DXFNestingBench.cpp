/*
 * Times TDXF on generated drawings that are small as files but demanding to read or expand. Each
 * benchmark writes its file once to a temporary folder; three of them then time load() with a new
 * TDXF for each pass, while the walk loads once and times only the visit of the placed entities.
 */
#include "drawing/dxf/TDXF.h"
#include "drawing/dxf/TDXFObj.h"
#include "drawing/tests/HostileDxf.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The file is closed on return, so the path can be opened at once. The folder is deleted with dir,
// which must therefore outlive each use of the path.
QString written(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString file = dir.filePath("bench.dxf");
    QFile f(file);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return file;
}

// Levels of blocks each inserting the next twice: read, checked and boxed.
void loadDoublingInserts(benchmark::State& state)
{
    QTemporaryDir dir;
    // Each level doubles the lines placed, so 21 levels come to 2^21, about 2.1 million, from a
    // file that grows only by one block a level.
    const QString file = written(dir, HostileDxf::nestedInserts(static_cast<int>(state.range(0)), 2));
    for (auto _ : state) {
        TDXF dxf;
        if (!dxf.load(file))
            state.SkipWithError("not loaded");
        benchmark::DoNotOptimize(dxf.GetMaxExt());
    }
    state.SetLabel(QString("%1 bytes").arg(QFileInfo(file).size()).toStdString());
}
BENCHMARK(loadDoublingInserts)->Arg(21)->Unit(benchmark::kMillisecond);

// Every line of the 21 levels placed once, as a view draws them.
void walkDoublingInserts(benchmark::State& state)
{
    QTemporaryDir dir;
    TDXF dxf;
    dxf.load(written(dir, HostileDxf::nestedInserts(21, 2)));
    for (auto _ : state) {
        double sum = 0;
        const qint64 n = dxf.entityBlock->forEachPlaced([&](const TDXFObj& e, const DXFTransform& t) {
            // The cast is unchecked and holds only while the generated blocks contain nothing but
            // lines besides their inserts. The sum gives the loop a result that has to be
            // computed.
            sum += t.apply(static_cast<const TDXFLineObj&>(e).LineA).x;
            return true;
        });
        benchmark::DoNotOptimize(sum);
        state.counters["entities"] = static_cast<double>(n);
    }
}
BENCHMARK(walkDoublingInserts)->Unit(benchmark::kMillisecond);

// Refused at once: 2^23 lines once expanded.
void refuseOverExpansion(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = written(dir, HostileDxf::nestedInserts(23, 2));
    for (auto _ : state) {
        TDXF dxf;
        benchmark::DoNotOptimize(dxf.load(file));
    }
}
BENCHMARK(refuseOverExpansion)->Unit(benchmark::kMillisecond);

void loadHugeArcAngle(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = written(dir, HostileDxf::hugeArcAngle());
    for (auto _ : state) {
        TDXF dxf;
        benchmark::DoNotOptimize(dxf.load(file));
    }
}
BENCHMARK(loadHugeArcAngle)->Unit(benchmark::kMicrosecond);

} // namespace
