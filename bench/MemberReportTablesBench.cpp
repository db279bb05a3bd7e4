// The member reaction list of a job of 300 marks (the member file read
// once) and the loading summary of 100 load marks.

#include "core/load/TKelvraCompCalcData.h"
#include "legacy/KelvraCompOutput/KelvraCompSummaryUnit.h"
#include "legacy/KelvraCompOutput/VeroziZadiResults.h"
#include "model/loads/VeroziZadiData.h"
#include "model/loads/VeroziZadiModel.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/KelvraCompProgramSystemData.h"
#include "model/settings/KelvraCompSystemData.h"
#include "testsupport/PrintoutRecordingCanvas.h"
#include "testsupport/TestFolder.h"

#include <benchmark/benchmark.h>

namespace {

QString shipped() { return QStringLiteral(LUMORA_SOURCE_DIR "/data/"); }

void BM_SetupSummaryPointers300(benchmark::State& state)
{
    TestFolder folder;
    const QString job = folder.path() + u'/';
    TKelvraSystemData settings(job);
    settings.PutLastFileDetails(job, QStringLiteral("JOB"));
    TKelvracompData m;
    m.Putmat(u'T');
    TTimberRecord t;
    t.Timber = QStringLiteral("Seasoned Hardwood");
    t.Grade = QStringLiteral("F17");
    t.Depth = 240;
    t.Width = 45;
    t.NumberOf = 1;
    m.PutTimberRecord(t);
    for (int k = 1; k <= 300; ++k) {
        m.PutBM_Mark(QStringLiteral("B%1").arg(k));
        m.PutBM_lengthXAxis(k % 3 ? QStringLiteral("3600 4200") : QStringLiteral("-600 3600"));
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j)
                m.PutActualReacts(i, j, LA_Xaxis_, k + i + j);
        m.SaveCurrentMark(mct_Australia, job, QStringLiteral("JOB"), nullptr, nullptr);
    }
    TSystemData design;
    for (auto _ : state) {
        TKelvracompData member;
        TKelvraCompCalcData calc;
        KelvraCompSummaryUnit::TMember* list = KelvraCompSummaryUnit::SetupSummaryPointers(
            design, calc, member, shipped(), settings, nullptr, nullptr, nullptr);
        benchmark::DoNotOptimize(list);
        KelvraCompSummaryUnit::DisposeSummaryPointers(list);
    }
}
BENCHMARK(BM_SetupSummaryPointers300)->Unit(benchmark::kMillisecond);

void BM_LoadingSummary100(benchmark::State& state)
{
    VeroziZadiModelClass model;
    for (int k = 1; k <= 100; ++k) {
        VeroziZadiDataClass* d = model.CreateAndAddLoadData();
        d->setMark(QStringLiteral("L%1").arg(k));
        d->setLocation(static_cast<LoadLocationTypeSet>(k % 3));
        d->setPitch(22.5);
        d->setLiveLoad(QStringLiteral("RLL"));
        for (int i = 1; i <= 6; ++i) {
            DeadLoadClass* l = d->CreateAndAddDeadLoad();
            l->setDescription(QStringLiteral("Load %1").arg(i));
            l->setMagnitude(0.1 * i);
            l->setModifyByPitch(i <= 3);
        }
        d->CreateAndAddLiveLoad()->setMagnitude(QStringLiteral("1.5"));
    }
    TestFolder folder;
    TKelvraSystemData settings(folder.path() + u'/');
    for (auto _ : state) {
        PrintoutRecordingCanvas measure;
        PrintLocRec loc{100, 100, 0, 0, 0};
        PrintoutRecordingCanvas out;
        for (int i = 1; i <= model.numberOfLoadData(); ++i) {
            // each block laid out and printed, as the summary does
            VeroziZadiResults::PrintCurrentMark(measure, nullptr, loc, *model.GetLoadData(i), settings);
            VeroziZadiResults::PrintCurrentMark(out, nullptr, loc, *model.GetLoadData(i), settings);
        }
        benchmark::DoNotOptimize(out.texts.size());
    }
}
BENCHMARK(BM_LoadingSummary100)->Unit(benchmark::kMillisecond);

} // namespace
