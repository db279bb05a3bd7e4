// "Design Member" of the design program: a solid-timber search of 144
// candidates with the real calculation of the two-span floor joist, and
// how soon a Cancel pressed in the status window ends it.
#include "design/window/DesignSizeSearch.h"

#include "engine/mark/MasterMark.h"
#include "design/window/DesignMainFunctionUnit.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace DesignMainFunctionUnit;
using namespace DesignSizeSearch;

namespace {

QString shippedData() { return QStringLiteral(LUMORA_SOURCE_DIR "/data/"); }

using Clock = std::chrono::steady_clock;

// Counts the candidates (one status line each) and presses Cancel when
// the given number has been written.
class BenchStatus final : public SearchStatus {
public:
    int Candidates = 0;
    int CancelAt = 0;
    bool Pressed = false;
    Clock::time_point PressedAt;
    void WriteLine(int Line, const QString&) override
    {
        if (Line == 2)
            ++Candidates;
    }
    bool CancelHit() override { return Pressed; }
    void ProcessMessages() override
    {
        if (CancelAt > 0 && Candidates == CancelAt && !Pressed) {
            Pressed = true;
            PressedAt = Clock::now();
        }
    }
};

// The two-span floor joist FJ2 over spans and at a spacing no size of the
// list carries, so that the search runs through its candidates.
struct TwoSpanJoist {
    TestFolder folder;
    TLumoraSystemData system{folder.path(), nullptr};
    TLumoraClientdata client;
    TNewLumoraTimberSize sizes{mct_Australia, shippedData()};
    TDesignData mark;
    TKelvracompData model;
    DesignMainView view;

    explicit TwoSpanJoist(const QString& Timber)
    {
        system.PutLastFileName(folder.path(), QStringLiteral("JOB"));
        sizes.LoadMark(mct_Australia, QStringLiteral("Standard"), shippedData());
        mark.PutMark(QStringLiteral("J1"));
        mark.PutMasterMark(QStringLiteral("FJ2"));
        DesignCalc::LoadMasterMark(mct_Australia, shippedData(), QStringLiteral("FJ2"), model, true, mark);
        TDesignRecord R = mark.GetDesignDataRecord();
        R.SpanString = QStringLiteral("15000 15000");
        R.Spacing = 1200;
        for (int i = 1; i <= 18; ++i)
            R.DimensionValues[i - 1] = model.GetVariableArrayvalue(i);
        mark.PutDesignDataRecord(R);
        view.VanrSelectTimber.items = QStringList{Timber};
        view.VanrSelectTimber.text = Timber;
        mark.PutTimber(Timber);
        TimberSelectionChanged(TimberSender::TimberSelect, mark, model, shippedData(), sizes, system, client, view);
    }
};

// The timber of the shipped list whose grade offers the most sizes.
QString richestTimber()
{
    QString best;
    int most = 0;
    for (const QString& timber : {QStringLiteral("Seasoned Hardwood"), QStringLiteral("Radiata Pine"),
                                  QStringLiteral("Glulam"), QStringLiteral("LVL")}) {
        TwoSpanJoist j(timber);
        int sizes = 0;
        for (const QString& w : j.view.VanrWidthEdit.items) {
            j.view.VanrWidthEdit.text = w;
            TimberWidthChanged(TimberSender::Other, j.mark, j.model, shippedData(), j.system, j.sizes, j.client, j.view);
            sizes += int(j.view.VanrDepthEdit.items.size());
        }
        if (sizes > most) {
            most = sizes;
            best = timber;
        }
    }
    return best;
}

void BM_SolidSearchOf144Candidates(benchmark::State& state)
{
    const QString timber = richestTimber();
    ScriptedPrompts prompts;
    int candidates = 0;
    bool found = true;
    for (auto _ : state) {
        state.PauseTiming();
        TwoSpanJoist j(timber);
        BenchStatus status;
        // Cancel pressed while the 144th candidate is designed
        status.CancelAt = 143;
        SizeSearchJob job{shippedData(), j.mark, j.model, j.system, j.client, j.sizes, j.view, status, {}};
        state.ResumeTiming();
        found = VanrAutoSelTimbClick(job);
        candidates = status.Candidates;
    }
    if (candidates != 144 || found)
        state.SkipWithError("the search did not run through 144 failing candidates");
    state.counters["candidates"] = candidates;
    state.SetLabel(timber.toStdString());
}
BENCHMARK(BM_SolidSearchOf144Candidates)->Unit(benchmark::kMillisecond);

// From the press of Cancel to the end of "Design Member" (the candidate
// being designed, the former size back and the mark designed again).
void BM_CancelAnswered(benchmark::State& state)
{
    const QString timber = richestTimber();
    ScriptedPrompts prompts;
    for (auto _ : state) {
        TwoSpanJoist j(timber);
        BenchStatus status;
        status.CancelAt = 10;
        SizeSearchJob job{shippedData(), j.mark, j.model, j.system, j.client, j.sizes, j.view, status, {}};
        VanrAutoSelTimbClick(job);
        const auto answered = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(answered - status.PressedAt).count());
    }
}
BENCHMARK(BM_CancelAnswered)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
