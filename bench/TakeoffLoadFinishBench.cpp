#include "model/takeoff/TTakeoffData.h"
#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TakeoffLoadFinish.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A three-floor job of 2,000 objects: walls, posts, construction lines,
// leader texts, floor beams, lintels and joist areas in turn, the members
// in a timber the supplier has replaced, so the updated-timber check finds
// something on every member.
void fill(TTakeoffData& job)
{
    job.PutNumberOfFloors_(3);
    job.CacScale(800, 1200, 20);
    TTakeoffElementData& elements = job.GetElementData();
    for (int i = 0; i < 2000; ++i) {
        const int f = 1 + i % 3;
        const int x = (i * 37) % 20000, y = (i * 53) % 15000;
        switch (i % 7) {
        case 0:
            job.AddInternalData(QPoint(x, y), QPoint(x, y + 2400), f, QStringLiteral("Frame"), QString(), QString(),
                                QString(), QStringLiteral("L"));
            break;
        case 1:
            job.AddPostsData(QPoint(x, y), QStringLiteral("P%1").arg(i), -1, f, QStringLiteral("90x90 F7"),
                             QStringLiteral("galvanised stirrup"), 90, 90);
            break;
        case 2:
            job.GetConstructData().AddConstructData(QPoint(x, y), QPoint(x + 3000, y), job.LastMark, f, &job);
            break;
        case 3:
            job.GetTextData().AddNewLeader(QPoint(x, y), QPoint(x + 500, y + 500), f, KXFont());
            job.GetTextData().PutLeaderText(QStringLiteral("Check bearing under post"));
            break;
        case 4:
        case 5: {
            TElementList& list = i % 7 == 4 ? *elements.GetFloorBeamstartPtr(f) : *elements.GetLintelsstartPtr(f);
            PElementData e = elements.AddElementPtr(list, nullptr, -1, job.LastMark, true, f);
            e->Mark = QStringLiteral("B%1").arg(i);
            e->EnteredStartPoint = QPoint(x, y);
            e->EnteredEndPoint = QPoint(x + 3600, y);
            e->Material = QStringLiteral("Radiata Pine");
            e->Grade = QStringLiteral("F5");
            e->Depth = QStringLiteral("190");
            e->Width = QStringLiteral("45");
            e->MemberOK = true;
            break;
        }
        default: {
            PJoistData area = job.GetJoistData().AddJoistData(f, -1, job.LastMark, nullptr, nullptr);
            area->Mark = QStringLiteral("J%1").arg(i);
            area->Material = QStringLiteral("Radiata Pine");
            area->Grade = QStringLiteral("F5");
            area->Depth = QStringLiteral("190");
            area->Width = QStringLiteral("45");
            break;
        }
        }
    }
}

void BM_OpenThreeFloorJobWithTimberCheck(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.path() + u'/';
    {
        QFile updates(dir.filePath(QStringLiteral("UpdateTimbers.DTA")));
        if (!updates.open(QIODevice::WriteOnly) ||
            updates.write("[Timbers]\nRadiata Pine~F5=Radiata Pine~MGP10\n") < 0) {
            state.SkipWithError("cannot write the updated timbers");
            return;
        }
        TTakeoffData job;
        fill(job);
        if (!job.Save(dir.filePath(QStringLiteral("BENCH")), path, false)) {
            state.SkipWithError("cannot save the job");
            return;
        }
    }
    TTakeoffSystemdata settings;
    TakeoffLoadFinish finish;
    finish.Context.TakeoffSystemData = &settings;
    finish.Context.DataBaseSystemPath = path;
    finish.Context.OrigionalDataBaseSystemPath = path;
    finish.CheckUpdatedTimbers = state.range(0) != 0;   // no chooser: updates found are declined
    for (auto _ : state) {
        TTakeoffData job;
        benchmark::DoNotOptimize(
            job.Load(path, QStringLiteral("BENCH"), path, nullptr, 800, 1200, 20, false, &finish));
    }
}
// 1: with the check (the case that counts); 0: the reading alone, for comparison
BENCHMARK(BM_OpenThreeFloorJobWithTimberCheck)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
