#include "engine/convert/RecordFileVersions.h"
#include "engine/convert/StreamFileVersions.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// 500 members of a version-6 record file, taken in turn from the three
// members of the conversion fixture (timber, steel, neither).
QByteArray version6File()
{
    QFile fixture(QStringLiteral(LUMORA_SOURCE_DIR "/engine/convert/tests/fixtures/V6.NBM"));
    if (!fixture.open(QIODevice::ReadOnly))
        return {};
    const QByteArray three = fixture.readAll();
    const int size = RecordFileVersions::RecordSize[5];
    QByteArray file;
    file.reserve(500 * size);
    for (int i = 0; i < 500; ++i)
        file += three.mid((i % 3) * size, size);
    return file;
}

void BM_ConvertVersion6Members500(benchmark::State& state)
{
    const QByteArray old = version6File();
    if (old.isEmpty()) {
        state.SkipWithError("fixture V6.NBM not found");
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.path() + u'/';
    for (auto _ : state) {
        state.PauseTiming();
        QFile file(path + QStringLiteral("BENCH.NBM"));
        if (!file.open(QIODevice::WriteOnly) || file.write(old) != old.size()) {
            state.SkipWithError("cannot write the member file");
            return;
        }
        file.close();
        state.ResumeTiming();
        if (!RecordFileVersions::UpDateVersion6(path, QStringLiteral("BENCH"))) {
            state.SkipWithError("conversion failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_ConvertVersion6Members500)->Unit(benchmark::kMillisecond);

// 500 members of a value stream of version v, taken in turn from the four
// members of the conversion fixture (timber, steel, neither, timber on the
// load-data structure; from 18 the steel member is a frame).
QByteArray streamFile(int v)
{
    QFile fixture(QStringLiteral(LUMORA_SOURCE_DIR "/engine/convert/tests/fixtures/V%1.NBM").arg(v));
    if (!fixture.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = fixture.readAll();
    QList<QByteArray> members;
    try {
        TKXReader reader(bytes);
        reader.ReadInteger();
        const qint32 count = reader.ReadInteger();
        StreamFileVersions::TOldBeamDetails holder;
        for (qint32 m = 0; m < count; ++m) {
            const qint64 start = reader.position();
            StreamFileVersions::ReadMember(v, reader, holder);
            members.append(bytes.mid(start, reader.position() - start));
        }
    } catch (const std::exception&) {
        return {};
    }
    if (members.isEmpty())
        return {};
    // Integer v (8-bit), Integer 500 (16-bit)
    QByteArray file("\x02", 1);
    file += static_cast<char>(v);
    file += QByteArray("\x03\xf4\x01", 3);
    for (int i = 0; i < 500; ++i)
        file += members[i % members.size()];
    return file;
}

void BM_ConvertStreamMembers500(benchmark::State& state)
{
    const int version = static_cast<int>(state.range(0));
    const QByteArray old = streamFile(version);
    if (old.isEmpty()) {
        state.SkipWithError("fixture not found or not readable");
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.path() + u'/';
    for (auto _ : state) {
        state.PauseTiming();
        QFile file(path + QStringLiteral("BENCH.NBM"));
        if (!file.open(QIODevice::WriteOnly) || file.write(old) != old.size()) {
            state.SkipWithError("cannot write the member file");
            return;
        }
        file.close();
        state.ResumeTiming();
        if (!StreamFileVersions::updateStreamVersion(version, path, QStringLiteral("BENCH"))) {
            state.SkipWithError("conversion failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_ConvertStreamMembers500)->Arg(14)->Arg(17)->Arg(20)->Arg(26)->Unit(benchmark::kMillisecond);

} // namespace
