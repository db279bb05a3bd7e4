// The member schedule of a design job of 500 marks on the shipped models:
// the design file read once, each model once, every mark's entry built.

#include "design/outputs/DesignScheduleUnit.h"
#include "model/member/TDesignData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <benchmark/benchmark.h>

namespace {

QString shipped() { return QStringLiteral(LUMORA_SOURCE_DIR "/data/"); }

void BM_SetUpScheduleList500(benchmark::State& state)
{
    ScriptedPrompts prompts;
    TestFolder folder;
    TLumoraSystemData system(folder.path(), nullptr);
    // SetUpScheduleList is given no job name, only the system data, so the folder and name here
    // must match those passed to SaveMark.
    system.PutLastFileName(folder.path(), QStringLiteral("JOB"));
    const char* models[] = {"FJ1", "FJ2", "BR1", "BR2", "LN1", "RF1", "RF2"};
    QList<TDesignRecord> records;
    for (int k = 1; k <= 500; ++k) {
        TDesignRecord R;
        R.Mark = QStringLiteral("B%1").arg(k);
        // The models take turns by the remainder: k = 1 gets FJ2, k = 6 gets RF2 and k = 7 is back
        // at FJ1.
        R.MasterMark = QString::fromLatin1(models[k % 7]);
        R.Description = QStringLiteral("Member %1").arg(k);
        // Remainder 6 is the last model, RF2, so its marks (6, 13, 20 and so on) are the ones that
        // get two span values.
        R.SpanString = k % 7 == 6 ? QStringLiteral("-600 3600") : QStringLiteral("3600");
        R.Spacing = 450;
        R.Timber = QStringLiteral("Radiata Pine");
        R.Grade = QStringLiteral("MGP10");
        R.Depth = 190;
        R.Width = 45;
        R.MemberCalculated = true;
        // Every fifth mark is calculated but not OK, so 100 of the 500 entries are built for a
        // failing member.
        R.MemberOK = k % 5 != 0;
        R.MaxUplift = -0.5;
        R.UpLiftSpacing = 1200;
        R.RoundHole = QStringLiteral("50,1200");
        records.append(R);
    }
    {
        // the job's file written as the design program writes it, one mark at a time
        TDesignData D;
        for (const TDesignRecord& R : records) {
            D.PutDesignDataRecord(R);
            D.SaveMark(folder.path(), QStringLiteral("JOB"), shipped());
        }
    }
    for (auto _ : state) {
        // The list is built from the saved file again in each pass; nothing is kept from the pass
        // before.
        DesignScheduleUnit::TMembSchedList list =
            DesignScheduleUnit::SetUpScheduleList(mct_Australia, shipped(), system);
        int count = 0;
        // The entries are chained by Next, so they can only be counted by walking the chain. The
        // walk is inside the timed loop, as is the disposal below.
        for (const DesignScheduleUnit::TMembSched* e = list.get(); e; e = e->Next.get())
            ++count;
        if (count != 500)
            state.SkipWithError("not every mark has its entry");
        DesignScheduleUnit::DisposeScheduleData(list);
    }
}
BENCHMARK(BM_SetUpScheduleList500)->Unit(benchmark::kMillisecond);

} // namespace
