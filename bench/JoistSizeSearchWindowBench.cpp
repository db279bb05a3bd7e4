// The joist dialog's automatic size search as the take-off window runs it:
// the search of JoistSizeSearchBench (192 sizes, 60 joists, five span
// patterns, a stub calculation), with every candidate put into the area's
// member schedule and the job's order costed for the cost label, through
// the outputs and the order costing the window installs, with the shipped
// data (cost profiles and all) in the program folder (target under 50 ms).

#include "bench/JoistSearchFixture.h"
#include "takeoff/editor/TakeoffProgramSetup.h"
#include "takeoff/outputs/TakeOffOutputsObject.h"
#include "testsupport/ScriptedPrompts.h"

#include <QDirIterator>
#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace {

using namespace JoistSearchFixture;

// The shipped data beside what the search job laid out (kept where the two
// hold the same name).
void addShippedData(const QString& Into)
{
    const QDir from(QStringLiteral(LUMORA_SOURCE_DIR "/data/"));
    QDirIterator it(from.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = Into + from.relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
}

// The window's order costing, counted.
class CountedCosting final : public TakeoffOrderCosting {
public:
    CountedCosting() { m_previous = TakeoffDialogServices::install(this); }
    ~CountedCosting() override { TakeoffDialogServices::install(m_previous); }
    std::optional<double> GetOverAllCost(const TakeoffDialogContext& Context) override
    {
        ++Costings;
        Last = TakeoffOrderCosting::GetOverAllCost(Context);
        return Last;
    }
    int Costings = 0;
    std::optional<double> Last;

private:
    TakeoffOrderDialogs* m_previous = nullptr;
};

void BM_JoistSizeSearchThroughTheWindowsServices(benchmark::State& state)
{
    TakeOffOutputsObject outputs;
    TakeoffOutputs* previousOutputs = takeoffOutputs();
    setTakeoffOutputs(&outputs);
    {
        SearchJob f;
        addShippedData(f.folder.path());
        ScriptedPrompts prompts;
        StubDesign design;
        CountedCosting costing;
        JoistPropertiesInputs in = f.inputs();
        in.Context.CurrentFloor = 1;
        SearchRules rules(in);
        if (!rules.FormShow()) {
            state.SkipWithError("the joist area did not open");
        } else {
            for (auto _ : state) {
                design.Calculations = 0;
                costing.Costings = 0;
                benchmark::DoNotOptimize(rules.VanrAutoSelTimbClick());
            }
            if (!costing.Last)
                state.SkipWithError("the order was not costed");
            state.counters["calculations"] = design.Calculations;
            state.counters["costings"] = costing.Costings;
            state.counters["cost"] = costing.Last.value_or(0.0);
        }
    }
    setTakeoffOutputs(previousOutputs);
}
BENCHMARK(BM_JoistSizeSearchThroughTheWindowsServices)->Unit(benchmark::kMillisecond);

} // namespace
