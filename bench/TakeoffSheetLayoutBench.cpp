/*
 * Times laying out the floor sheets over one rectangular floor. Floor builds the job once: joists,
 * four edge beams tied to the joist data through their marks, and a sheeting area that refers to
 * the joist data by its number. Each timed pass selects the sheeting area, resets its supports and
 * lays the sheets anew; the sheet count of the last pass is reported as a counter.
 */
#include "model/takeoff/TTakeoffData.h"
#include "model/takeoff/TakeoffSheetingDataClass.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A floor of 10 x 6 m (60 m2): joists at 450 centres across 6 m, boundary
// beams on all four sides, one sheeting area of 3600 x 900 particleboard.
struct Floor {
    static constexpr int Length = 10000;
    static constexpr int Width = 6000;

    Floor()
    {
        TJoistData& joists = *job.GetJoistData().AddJoistData(1, 5, job.LastMark, nullptr, nullptr);
        joists.JoistAngle = 0;
        joists.Spacing = 450;
        // Thirteen joists, centred at y = 450 to 5850. The offsets -22 and +23 make each 45 wide,
        // so the first lies between y = 428 and 473.
        for (int y = 450; y < Width; y += 450) {
            TJoistPointData j;
            j.StartActualLeftDisplayPoint = QPoint(0, y - 22);
            j.EndActualLeftDisplayPoint = QPoint(Length, y - 22);
            j.StartActualRightDisplayPoint = QPoint(0, y + 23);
            j.EndActualRightDisplayPoint = QPoint(Length, y + 23);
            joists.StartJoistPointData.append(j);
        }
        int mark = 10;
        // inward leads from the outer face to the inner one, so its sign differs on opposite
        // sides: +45 for the beam at y = 0, -45 for the one at y = 6000.
        auto beam = [&](QPoint s, QPoint e, QPoint inward) {
            TElemenData b = TTakeoffElementData::newElementRecord(true);
            b.StartActualCo_ord = s;
            b.EndActualCo_ord = e;
            b.StartIntActual = s + inward;
            b.EndIntActual = e + inward;
            job.GetElementData().AddElementPtr(*job.GetElementData().GetFloorBeamstartPtr(1), &b, mark, job.LastMark,
                                               true, 1);
            TJoistBoundaryRecord r;
            // The record takes the mark its beam was just added with, and only then does mark move
            // on, giving 10 to 13. Raising it earlier would tie the records to the wrong beams.
            r.SearchMark = mark++;
            joists.StartJoistBoundaryRecord.append(r);
        };
        beam({0, 0}, {Length, 0}, {0, 45});
        beam({0, Width}, {Length, Width}, {0, -45});
        beam({0, 0}, {0, Width}, {45, 0});
        beam({Length, 0}, {Length, Width}, {-45, 0});
        TTakeoffSheetingData& sheeting = job.GetTakeoffSheetingData();
        // This 5 is the number the joist data was added under above; the two must stay equal.
        sheeting.AddSheetingArea({QStringLiteral("5")}, job.LastMark, 1);
        sheeting.SetSheetingAreaToStart(1);
        sheeting.PutSheetingSheetingMaterial(QStringLiteral("Particleboard 19mm"));
    }

    TTakeoffData job;
    QTemporaryDir db;
};

} // namespace

// Regenerating the supports and laying the sheets of a 60 m2 floor, as a
// change to the sheeting dialog or a reload does.
static void BM_SheetLayout60m2(benchmark::State& state)
{
    Floor floor;
    TTakeoffSheetingData& sheeting = floor.job.GetTakeoffSheetingData();
    const QString system = QStringLiteral(LUMORA_SOURCE_DIR "/data/");
    const QString db = floor.db.path() + u'/';
    qsizetype sheets = 0;
    for (auto _ : state) {
        sheeting.SetSheetingAreaToStart(1);
        // Without the reset, later passes could reuse the supports of the first and measure less
        // work.
        sheeting.PutResetSupportList(1, true);
        sheeting.LayoutFloorSheets(system, db, db, floor.job, 1);
        sheets = sheeting.GetSheetingList().size();
        benchmark::DoNotOptimize(sheets);
    }
    state.counters["sheets"] = double(sheets);
}
BENCHMARK(BM_SheetLayout60m2)->Unit(benchmark::kMillisecond);
