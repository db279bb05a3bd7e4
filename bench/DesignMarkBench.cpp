// The design program's mark calculation: one two-span joist, a search over
// 60 sizes, and a five-span plan member in span windows.

#include "engine/mark/CurrentMember.h"
#include "engine/mark/MasterMark.h"
#include "engine/mark/VanrCalculateMark.h"
#include "engine/mark/tests/JoistModelFixture.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/ScriptedPrompts.h"

#include <benchmark/benchmark.h>

namespace {

QString shipped() { return QStringLiteral(LUMORA_SOURCE_DIR "/data/"); }

// The model goes in under the mark J1, the same name that mark() gives as both mark and master
// mark, so the design and its model belong together. A change of the name here has to be made
// there too.
void model(TKelvracompData& K, const char* spans)
{
    PutUniformJoistModel(K, QStringLiteral("J1"), QStringLiteral("1.5"), QString::fromLatin1(spans));
}

void mark(TDesignData& D, const char* spans, int depth)
{
    // The record is initialised before any field is put, so the values set below are the ones the
    // calculation starts from.
    D.InitDesignRecord();
    D.PutMark(QStringLiteral("J1"));
    D.PutMasterMark(QStringLiteral("J1"));
    D.PutSpanString(QString::fromLatin1(spans));
    D.PutSpacing(450);
    D.PutTimber(QStringLiteral("Seasoned Hardwood"));
    D.PutGrade(QStringLiteral("F17"));
    D.PutDepth(depth);
    D.PutWidth(45);
    D.PutNumberOf(1);
}

void BM_TwoSpanJoist(benchmark::State& state)
{
    ScriptedPrompts prompts;
    DesignCalc::VanrCalculateInputs in;
    in.SystemPath = shipped();
    // The design and its model are made anew in each pass, so no result of an earlier calculation
    // is carried over. Their set-up is therefore part of the measured time.
    for (auto _ : state) {
        TDesignData D;
        mark(D, "3600 3600", 240);
        TKelvracompData K;
        model(K, "3600 3600");
        bool tooMany = false;
        benchmark::DoNotOptimize(DesignCalc::VanrCalculateMark(in, D, K, nullptr, nullptr, tooMany));
    }
}
BENCHMARK(BM_TwoSpanJoist)->Unit(benchmark::kMillisecond);

// The shipped two-span floor joist: its model is read from the library
// for every calculation.
void BM_TwoSpanShippedJoist(benchmark::State& state)
{
    ScriptedPrompts prompts;
    DesignCalc::VanrCalculateInputs in;
    in.SystemPath = shipped();
    TDesignData D;
    mark(D, "3600 3600", 190);
    // Replaces the master mark J1 that mark() has just put. This has to come before
    // LoadModelOfMark, which is given D and no other name of the model.
    D.PutMasterMark(QStringLiteral("FJ2"));
    TKelvracompData K;
    // If the load fails, the error is set before the timed loop, which then runs no pass at all.
    if (!DesignCalc::LoadModelOfMark(mct_Australia, shipped(), D, K))
        state.SkipWithError("the shipped model FJ2 is missing");
    // D and K are made once outside the loop, so each pass calculates on the records the pass
    // before it left.
    for (auto _ : state) {
        bool tooMany = false;
        benchmark::DoNotOptimize(DesignCalc::VanrCalculateMark(in, D, K, nullptr, nullptr, tooMany));
    }
}
BENCHMARK(BM_TwoSpanShippedJoist)->Unit(benchmark::kMillisecond);

void BM_SixtySizeSearch(benchmark::State& state)
{
    ScriptedPrompts prompts;
    DesignCalc::VanrCalculateInputs in;
    in.SystemPath = shipped();
    for (auto _ : state) {
        // One pass is the whole search: the depths run from 90 (size 0) to 385 (size 59, 90 + 5 *
        // 59), and the reported time covers all 60 calculations.
        for (int size = 0; size < 60; ++size) {
            TDesignData D;
            mark(D, "4200", 90 + 5 * size);
            TKelvracompData K;
            model(K, "4200");
            bool tooMany = false;
            benchmark::DoNotOptimize(DesignCalc::VanrCalculateMark(in, D, K, nullptr, nullptr, tooMany));
        }
    }
}
BENCHMARK(BM_SixtySizeSearch)->Unit(benchmark::kMillisecond);

void BM_FiveSpanPlanMember(benchmark::State& state)
{
    ScriptedPrompts prompts;
    DesignCalc::CurrentMemberInputs in;
    in.Calc.SystemPath = shipped();
    // The five spans to be designed are given here, while the model below is laid out with three
    // spans of 3000. The member thus has more spans than its model.
    in.SpanText = QStringLiteral("3000 3600 3000 4200 3000");
    for (auto _ : state) {
        TDesignData D;
        mark(D, "", 290);
        TKelvracompData K;
        model(K, "3000 3000 3000");
        DesignCalc::DesignStatusLabelStates labels;
        DesignCalc::MemberReactions out;
        bool tooMany = false;
        benchmark::DoNotOptimize(DesignCalc::CalculateCurrentMember(in, D, K, nullptr, labels, out, tooMany));
    }
}
BENCHMARK(BM_FiveSpanPlanMember)->Unit(benchmark::kMillisecond);

} // namespace
