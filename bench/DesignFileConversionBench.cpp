// Converting an old job of 1,000 design marks: the old file brought to its
// last layout in place and the stream file written from it.
#include "converters/LumorafileConversion/DesignFileConversion.h"

#include <QFile>
#include <cstring>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The file is a plain run of records of equal size without a header; bytes not set below stay
// zero.
QByteArray oldJob(int marks)
{
    constexpr int Version = 4;
    // The converter supplies the record size, but the offsets 4, 5 and 1132 below are fixed for
    // this version and have to be changed with it.
    const int size = LumorafileConversion::DesignFileConversion::RecordSize(Version);
    QByteArray file(qsizetype(marks) * size, '\0');
    for (int i = 0; i < marks; ++i) {
        char* r = file.data() + qsizetype(i) * size;
        r[0] = Version;
        const QByteArray mark = "B" + QByteArray::number(i + 1);
        // A length byte comes first, then the characters without a terminator: B12 stores 3 and
        // three characters.
        r[4] = char(mark.size());
        std::memcpy(r + 5, mark.constData(), size_t(mark.size()));
        for (int k = 0; k < 8; ++k) {
            const double v = 100.0 * k + i;
            // Copied bytewise, as the offset need not suit a double's alignment. Record i = 2
            // stores 302 for k = 3, at 1132 + 24 = 1156.
            std::memcpy(r + 1132 + 8 * k, &v, 8);
        }
    }
    return file;
}

void BM_ConvertThousandMarks(benchmark::State& state)
{
    const QByteArray old = oldJob(1000);
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    for (auto _ : state) {
        state.PauseTiming();
        // The conversion alters the old file in place, so each pass needs a newly written one and
        // no output left from the pass before; neither step is timed.
        QFile::remove(folder + QStringLiteral("JOB.NVNR"));
        QFile f(folder + QStringLiteral("JOB.VNR"));
        if (!f.open(QIODevice::WriteOnly) || f.write(old) != old.size())
            state.SkipWithError("cannot write the old file");
        // Flushes the buffered bytes to disk before the converter opens the file.
        f.close();
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            LumorafileConversion::DesignFileConversion::ConvertDesignDataFile(folder, QStringLiteral("JOB")));
    }
    if (!QFile::exists(folder + QStringLiteral("JOB.NVNR")))
        state.SkipWithError("no stream file written");
}
BENCHMARK(BM_ConvertThousandMarks)->Unit(benchmark::kMillisecond);

} // namespace
