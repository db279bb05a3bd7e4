// Rebuilding the member schedule of a three-floor job: 400 floor beams and
// lintels and 800 joists in three laid-out joist areas; and the total cost
// of one of its levels.
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TTakeoffElementData.h"
#include "model/takeoff/TakeoffJoistDataClass.h"
#include "takeoff/outputs/TakeOffJoistLayout.h"
#include "takeoff/outputs/TakeOffOutputsObject.h"
#include "takeoff/outputs/TakeOffScheduleUnitBuilders.h"
#include "takeoff/outputs/TakeOffScheduleUnitOrder.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/settings/TakeoffSystemDataClass.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void copyShipped(const QTemporaryDir& dir)
{
    for (const char* name : {"TimbProp.dta", "ZODURUDIV.IVA", "ORDER LENGTHS.DTA"})
        QFile::copy(QStringLiteral(LUMORA_SOURCE_DIR "/data/") + QLatin1String(name),
                    dir.filePath(QLatin1String(name)));
}

// Three floors, each a joist area laid out under 400 floor beams and lintels
// spread over the floors.
void buildJob(const QString& path, TTakeoffData& job)
{
    job.PutNumberOfFloors_(3);
    TTakeoffElementData& elements = job.GetElementData();
    for (int f = 1; f <= 3; ++f) {
        const QList<QPoint> corners{{0, 0}, {120000, 0}, {120000, 3000}, {0, 3000}};
        QStringList lines;
        for (qsizetype i = 0; i < corners.size(); ++i) {
            const QPoint s = corners.at(i), e = corners.at((i + 1) % corners.size());
            job.GetConstructData().AddConstructData(s, e, job.LastMark, f, &job);
            lines << QStringLiteral("%1 %2 %3 %4 %5 0").arg(job.LastMark).arg(s.x()).arg(s.y()).arg(e.x()).arg(e.y());
        }
        job.GetJoistData().AddJoistArea(f, &lines, job.LastMark, nullptr, false, nullptr);
        const PJoistData area = job.GetJoistData().GetJoistDataPtr();
        area->Mark = QStringLiteral("J%1").arg(f);
        area->Material = "Radiata Pine";
        area->Grade = "MGP10";
        area->Depth = "240";
        area->Width = "45";
        area->NumberOf = 1;
        area->Spacing = 450;
        area->JoistAngle = 90;
        area->FirstJoistOffSetDistance = 225;
        CalculateJoistLayOut(mct_Australia, job, f, path, path, QString(), TDefaultJoistData(), area);
    }
    for (int i = 0; i < 400; ++i) {
        const int f = 1 + i % 3;
        const int x = 5000 + (i * 37) % 100000, y = 6000 + (i * 53) % 15000;
        TElementList& list = i % 2 ? *elements.GetFloorBeamstartPtr(f) : *elements.GetLintelsstartPtr(f);
        PElementData e = elements.AddElementPtr(list, nullptr, -1, job.LastMark, true, f);
        e->Mark = QStringLiteral("B%1").arg(i);
        e->EnteredStartPoint = e->StartActualCo_ord = QPoint(x, y);
        e->EnteredEndPoint = e->EndActualCo_ord = QPoint(x + 3600, y);
        e->Material = QStringLiteral("Radiata Pine");
        e->Grade = QStringLiteral("MGP10");
        e->Depth = QStringLiteral("190");
        e->Width = QStringLiteral("45");
        e->NumberOf_ = 1;
        e->MemberOK = true;
    }
}

// The job in a program folder of the shipped files, and the outputs'
// context over that folder.
struct ScheduleJob {
    QTemporaryDir dir;
    QString path;
    TTakeoffData job;
    TakeoffOutputContext context;
    ScheduleJob()
    {
        copyShipped(dir);
        path = dir.path();
        buildJob(path, job);
        context.SystemPath = context.DataBaseSystemPath = path;
    }
};

void BM_RebuildScheduleOf400MembersAnd800Joists(benchmark::State& state)
{
    ScheduleJob s;
    TTakeoffData& job = s.job;
    const TakeoffOutputContext& context = s.context;
    qsizetype joists = 0;
    for (int f = 1; f <= 3; ++f)
        for (const TJoistData& a : *job.GetJoistData().GetJoistAreaList(f))
            joists += a.StartJoistPointData.size();
    qsizetype entries = 0;
    for (auto _ : state) {
        bool penetrations = false;
        const QList<TSchedulePointer> list =
            TakeOffScheduleUnit::SetScheduleList(context, {}, job, penetrations, true);
        entries = list.size();
        benchmark::DoNotOptimize(entries);
    }
    state.counters["entries"] = double(entries);
    state.counters["joists"] = double(joists);
}
BENCHMARK(BM_RebuildScheduleOf400MembersAnd800Joists)->Unit(benchmark::kMillisecond);

// The total cost of one level of that job, as the cost label asks for it:
// the schedule sorted again, the level's order list built and costed.
void BM_OverAllCostOfALevel(benchmark::State& state)
{
    ScheduleJob s;
    TTakeoffData& job = s.job;
    const TakeoffOutputContext& context = s.context;
    const QString& path = s.path;
    bool penetrations = false;
    job.PutStartMemberSchedule(TakeOffScheduleUnit::SetScheduleList(context, {}, job, penetrations, true));
    const TakeOffOutputsObject outputs; // installs the cost-only layout
    TTakeoffSystemdata takeoffSettings;
    TLumoraClientdata client;
    TLumoraSystemData system(path, nullptr);
    double cost = 0.0;
    for (auto _ : state) {
        cost = TakeOffScheduleUnit::GetOverAllCost(path, job, takeoffSettings, client, system, 2, nullptr);
        benchmark::DoNotOptimize(cost);
    }
    state.counters["cost"] = cost;
}
BENCHMARK(BM_OverAllCostOfALevel)->Unit(benchmark::kMillisecond);

} // namespace
