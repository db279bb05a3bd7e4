#include "core/files/TKXWriter.h"
#include "engine/convert/MarkLayoutVersions.h"
#include "engine/convert/RecordFileVersions.h"
#include "engine/convert/StreamFileVersions.h"
#include "model/member/KelvraCompConvertDataFile.h"
#include "testsupport/ScriptedPrompts.h"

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

// A member file of `count` marks of a stream version, the marks of the
// version's fixture repeated whole.
QByteArray repeatedFixture(int version, int marksInFixture, int count)
{
    QFile fixture(QStringLiteral(LUMORA_SOURCE_DIR "/engine/convert/tests/fixtures/V%1.NBM").arg(version));
    if (!fixture.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = fixture.readAll();
    QByteArray header;
    {
        TKXWriter writer(&header);
        writer.WriteInteger(version);
        writer.WriteInteger(marksInFixture);
    }
    QByteArray out;
    {
        TKXWriter writer(&out);
        writer.WriteInteger(version);
        writer.WriteInteger(count);
    }
    for (int i = 0; i < count / marksInFixture; ++i)
        out += bytes.mid(header.size());
    return out;
}

// 500 marks of version 31 (timber with 103 loads, steel, a steel frame
// member, timber on the load-data structure and a deleted mark, a hundred
// times each) rewritten as version 32.
void BM_ConvertVersion31Marks500(benchmark::State& state)
{
    const QByteArray old = repeatedFixture(31, 5, 500);
    if (old.isEmpty()) {
        state.SkipWithError("fixture V31.NBM not found");
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.path() + u'/';
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path + QStringLiteral("BENCH.NBM"));
        QFile file(path + QStringLiteral("BENCH.NBM"));
        if (!file.open(QIODevice::WriteOnly) || file.write(old) != old.size()) {
            state.SkipWithError("cannot write the member file");
            return;
        }
        file.close();
        state.ResumeTiming();
        if (!MarkLayoutVersions::UpDateVersion31(path, QStringLiteral("BENCH"))) {
            state.SkipWithError("conversion failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_ConvertVersion31Marks500)->Unit(benchmark::kMillisecond);

// The axial-load check of a converted version-12 file of 1,000 marks.
void BM_AxialLoadCheckOfConvertedVersion12Marks1000(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.path() + u'/';
    const QByteArray old = repeatedFixture(12, 4, 1000);
    QFile file(path + QStringLiteral("BENCH.NBM"));
    if (old.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(old) != old.size()) {
        state.SkipWithError("cannot write the member file");
        return;
    }
    file.close();
    if (!StreamFileVersions::UpDateVersion12(path, QStringLiteral("BENCH"))) {
        state.SkipWithError("conversion failed");
        return;
    }
    ScriptedPrompts prompts;
    for (auto _ : state)
        KelvraCompConvertDataFile::checkAxialLoads(mct_Australia, path, QStringLiteral("BENCH"));
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_AxialLoadCheckOfConvertedVersion12Marks1000)->Unit(benchmark::kMillisecond);

} // namespace
