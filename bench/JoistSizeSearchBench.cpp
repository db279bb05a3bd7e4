// The joist dialog's automatic size search ("Design Member"): 4 counts x 6
// widths x 8 depths = 192 sizes of a laid-out area of 60 joists, every size
// failing so that all are tried, with a stub calculation. The spans of the
// area are walked by the job model for the first candidates only; the
// area's one span pattern is given four neighbours of other lengths so
// that each size designs five patterns.

#include "bench/JoistSearchFixture.h"
#include "testsupport/ScriptedPrompts.h"

#include <benchmark/benchmark.h>

namespace {

using namespace JoistSearchFixture;

void BM_JoistSizeSearch192Sizes(benchmark::State& state)
{
    SearchJob f;
    ScriptedPrompts prompts;
    StubDesign design;
    SearchRules rules(f.inputs());
    if (!rules.FormShow()) {
        state.SkipWithError("the joist area did not open");
        return;
    }
    const int joists = int(f.job.GetJoistData().GetStartJoistPointData()->size());
    for (auto _ : state) {
        design.Calculations = 0;
        rules.Walks = 0;
        benchmark::DoNotOptimize(rules.VanrAutoSelTimbClick());
    }
    state.counters["joists"] = joists;
    state.counters["calculations"] = design.Calculations;
    state.counters["span walks"] = rules.Walks;
}
BENCHMARK(BM_JoistSizeSearch192Sizes)->Unit(benchmark::kMillisecond);

} // namespace
