// Twenty marks of the 2002 edition, each loaded from the job's wind file,
// calculated on all four walls and turned into its net result records (the
// work of the wind printout before it draws). Target: under 50 ms.
#include "core/files/TKXWriter.h"
#include "legacy/KelvraCompOutput/RazadoDozoCalculateDataClass.h"
#include "legacy/KelvraCompOutput/RazadodozoDataClass.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace RazadodozoDataClass;
using RazadoDozoCalculateDataClass::TRazadoDozoCalcData;

namespace {

constexpr int MarkCount = 20;

// marks of every roof type, orientation and internal condition
TWindInputData mark(int n)
{
    TWindProcess process;
    process.DefaultSetup(true, true);
    TWindInputData data = process.GetWindInputData();
    data.Mark = QStringLiteral("W%1").arg(n);
    data.depth = 8 + n;
    data.bredth = 6 + n % 5;
    data.wall_height = 2.4 + 0.1 * (n % 4);
    T2002InputRecord& r = data.InputRecord2002;
    const TBuildingType types[] = {Hip, Gable, Skillon, D_Gable};
    r.BuildingType = r.RoofTypeB = r.RoofTypeD = types[n % 4];
    r.SetbackB = r.SetbackD = 1.2;
    r.RoofPitchA = r.RoofPitchC = 5 + 5 * (n % 7);
    r.RoofPitchB = r.RoofPitchD = 25;
    r.Region = static_cast<RegionType>(n % 11);
    r.WallAOrientation = n % 9;
    r.UseDifferentTerrainCategory = n % 2 == 0;
    r.TerrainCategory = 1 + (n % 7) * 0.5;
    r.DominentOpeningCondition = n % 5;
    r.DominentOpeningRatio = n % 5;
    r.ElevatedBuilding = n % 3 == 0;
    r.ElevatedBuildingHeightAB = r.ElevatedBuildingHeightCD = 0.9;
    return data;
}

void BM_WindMarks2002(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    {
        QFile file(folder + QStringLiteral("JOB.WND"));
        file.open(QIODevice::WriteOnly);
        TKXWriter writer(&file);
        writer.WriteInteger(3);
        writer.WriteInteger(MarkCount);
        for (int n = 1; n <= MarkCount; ++n)
            WriteRecord(writer, mark(n));
    }
    TWindProcess process;
    QStringList marks;
    process.GetAllMarks(folder, QStringLiteral("JOB"), nullptr, 1, nullptr, marks);
    if (marks.size() != MarkCount)
        state.SkipWithError("the wind file did not read back");
    for (auto _ : state) {
        TRazadoDozoCalcData calc;
        int records = 0;
        for (const QString& name : marks) {
            process.Load(folder, QStringLiteral("JOB"), nullptr, name);
            calc.Calculate_AS1170_2_2002(process);
            records += calc.GetWindResultRecordList().count();
        }
        benchmark::DoNotOptimize(records);
    }
}
BENCHMARK(BM_WindMarks2002)->Unit(benchmark::kMillisecond);

} // namespace
