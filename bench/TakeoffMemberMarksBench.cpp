/*
 * Times how TTakeoffData::SetMark proposes the next joist mark. writeDesignFile puts the marks J1
 * to J500 into JOB.NVNR in a temporary folder, the job itself is given 500 posts, and SetMark is
 * then asked with that folder and job name. Each answer is compared with J501, so a quick but
 * wrong search is reported as an error.
 */
#include "core/files/TKXWriter.h"
#include "model/member/TDesignData.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeoffData.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Sizes both the design file and the posts. The expected mark J501 is Count + 1 written out, so
// the two must change together.
constexpr int Count = 500;

// A design file of joist marks J1 .. J500, each a whole designed record.
bool writeDesignFile(const QString& path)
{
    // The inner block ends the writer's life before bytes is measured and put on disk.
    QByteArray bytes;
    {
        TKXWriter writer(&bytes);
        writer.WriteInteger(TDesignData::FileVersion);
        writer.WriteInteger(Count);
        for (int i = 1; i <= Count; ++i) {
            TDesignRecord record;
            record.Mark = QStringLiteral("J%1").arg(i);
            record.Timber = QStringLiteral("MGP10");
            record.Grade = QStringLiteral("MGP10");
            record.Depth = 240;
            record.Width = 45;
            for (int r = 0; r < 10; ++r)
                for (int lc = 0; lc < 15; ++lc)
                    record.Reaction1[r][lc] = r * 1.5 + lc;
            TDesignData::WriteDesignRecord(writer, record);
        }
    }
    QFile file(path);
    // A short write counts as a failure too, since the number written must equal the whole size.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Proposing the mark of a new joist run in a job of 500 members whose
// design file holds 500 marks.
static void BM_SetMark500(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    if (!writeDesignFile(folder + QStringLiteral("JOB.NVNR"))) {
        state.SkipWithError("design file not written");
        return;
    }
    TTakeoffData job;
    // The posts bear P marks only, so the J numbers in use come from the design file.
    for (int i = 1; i <= Count; ++i)
        job.AddPostsData(QPoint(i * 100, 0), QStringLiteral("P%1").arg(i), -1, 1, QString(), QString(), 90, 90);
    TTakeoffSystemdata settings;
    settings.PutDefaultJoistCode(QStringLiteral("J"));
    settings.PutDefaultPostCode(QStringLiteral("P"));
    for (auto _ : state) {
        const QString mark = job.SetMark(3, 1, settings, folder, QStringLiteral("JOB"), false);
        if (mark != QStringLiteral("J501"))
            state.SkipWithError("unexpected mark");
        benchmark::DoNotOptimize(mark);
    }
}
BENCHMARK(BM_SetMark500)->Unit(benchmark::kMillisecond);
