#include "core/load/CombinationTotals.h"
#include "core/load/DLDFile.h"
#include "core/load/NewKelvraApld.h"
#include "core/load/TDynamicLoadData.h"
#include "testsupport/FortyLoads.h"

#include <QTemporaryDir>

#include <vector>

#include <benchmark/benchmark.h>

namespace {

void BM_FiveSpanAnalysis(benchmark::State& state)
{
    const TDynamicLoadData loads = fortyLoadData();
    TMemData member;
    member.Mat_ = QStringLiteral("T");
    for (auto _ : state) {
        FiveSpanAnalysis analysis(loads);
        PointList& points = analysis.points;
        bool err = analysis.error;
        // the three design sets: permissible stress, limit-state strength
        // (shear, moment) and serviceability (deflection)
        std::vector<double> totals;
        const double sum = designSetTotals(loads, member, points, totals, err);
        if (err)
            state.SkipWithError("analysis failed");
        benchmark::DoNotOptimize(sum);
        state.counters["points"] = static_cast<double>(points.size());
    }
}
BENCHMARK(BM_FiveSpanAnalysis)->Unit(benchmark::kMicrosecond);

void BM_ThousandDLDRecordsSavedAndRead(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("JOB.DLD"));
    TDynamicLoadData loads = fortyLoadData();
    loads.PutNumOfBaseLoadCases(10);
    std::vector<TDLD> records(1000, loads.DLD);
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].Mark = QStringLiteral("M%1").arg(i / 2);
        records[i].Axis = i % 2 ? LA_Yaxis_ : LA_Xaxis_;
    }
    for (auto _ : state) {
        QString why;
        if (!DLDFile::writeFile(path, records, why))
            state.SkipWithError("write failed");
        DLDFile::Contents contents;
        if (!DLDFile::readFile(path, contents, why) || contents.records.size() != records.size())
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(contents);
    }
}
BENCHMARK(BM_ThousandDLDRecordsSavedAndRead)->Unit(benchmark::kMillisecond);

void BM_SaveOneMarkIntoThousandRecordFile(benchmark::State& state)
{
    QTemporaryDir dir;
    TDynamicLoadData loads = fortyLoadData();
    loads.PutNumOfBaseLoadCases(10);
    std::vector<TDLD> records(1000, loads.DLD);
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i].Mark = QStringLiteral("M%1").arg(i);
    QString why;
    DLDFile::writeFile(dir.filePath(QStringLiteral("JOB.DLD")), records, why);
    for (auto _ : state) {
        if (!loads.Save(dir.path() + u'/', QStringLiteral("JOB"), QStringLiteral("M500"), LA_Xaxis_))
            state.SkipWithError("save failed");
        if (!loads.Load(dir.path() + u'/', QStringLiteral("JOB"), QStringLiteral("M500"), LA_Xaxis_))
            state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_SaveOneMarkIntoThousandRecordFile)->Unit(benchmark::kMillisecond);

} // namespace
