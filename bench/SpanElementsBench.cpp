#include "core/load/SpanElements.h"

#include <vector>

#include <benchmark/benchmark.h>

using namespace SpanElements;

namespace {

// A 3600 mm span's twenty calculation points, with the stiffness the load
// engine's five-span run uses.
constexpr double kL = 3600.0;
const Stiffness kStiff{12000.0, 2.5e8};

std::vector<double> twentySections()
{
    std::vector<double> xs;
    for (int i = 0; i < 20; ++i)
        xs.push_back(kL * i / 19);
    return xs;
}

SpanKind kindOf(const benchmark::State& state)
{
    return static_cast<SpanKind>(state.range(0));
}

void BM_PointLoadSectionBySection(benchmark::State& state)
{
    const std::vector<double> xs = twentySections();
    std::vector<Actions> out(xs.size());
    RotationTable rot{};
    const SpanKind kind = kindOf(state);
    for (auto _ : state) {
        for (std::size_t i = 0; i < xs.size(); ++i)
            out[i] = POINTLDS(kind, kL, 1337.5, xs[i], 10.0, 0.0, kStiff, rot, 1, false);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

void BM_PointLoadBatched(benchmark::State& state)
{
    const std::vector<double> xs = twentySections();
    std::vector<Actions> out(xs.size());
    const SpanKind kind = kindOf(state);
    for (auto _ : state) {
        POINTLDSAt(kind, kL, 1337.5, xs.data(), xs.size(), 10.0, kStiff, out.data());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

void BM_AppliedMomentSectionBySection(benchmark::State& state)
{
    const std::vector<double> xs = twentySections();
    std::vector<Actions> out(xs.size());
    RotationTable rot{};
    const SpanKind kind = kindOf(state);
    for (auto _ : state) {
        for (std::size_t i = 0; i < xs.size(); ++i)
            out[i] = POINTLDSMOM(kind, kL, 977.5, xs[i], 2.5, kStiff, rot, 1, false);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

void BM_AppliedMomentBatched(benchmark::State& state)
{
    const std::vector<double> xs = twentySections();
    std::vector<Actions> out(xs.size());
    const SpanKind kind = kindOf(state);
    for (auto _ : state) {
        POINTLDSMOMAt(kind, kL, 977.5, xs.data(), xs.size(), 2.5, kStiff, out.data());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

// range(1): 0 a stretch over the whole span, 1 a stretch inside it
void stretchOf(const benchmark::State& state, double& x1, double& x2)
{
    x1 = state.range(1) ? 900.0 : 0.0;
    x2 = state.range(1) ? 2400.0 : kL;
}

void BM_StretchSectionBySection(benchmark::State& state)
{
    const std::vector<double> xs = twentySections();
    std::vector<Actions> out(xs.size());
    RotationTable rot{};
    const SpanKind kind = kindOf(state);
    double x1 = 0.0, x2 = 0.0;
    stretchOf(state, x1, x2);
    for (auto _ : state) {
        for (std::size_t i = 0; i < xs.size(); ++i)
            out[i] = varLDS(kind, kL, x1, x2, 1.0, 4.0, xs[i], kStiff, rot, 1, false);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

// the stretch of the case from w1 to w2 at all sections at once
void stretchBatched(benchmark::State& state, double w1, double w2)
{
    const std::vector<double> xs = twentySections();
    std::vector<Actions> out(xs.size());
    const SpanKind kind = kindOf(state);
    double x1 = 0.0, x2 = 0.0;
    stretchOf(state, x1, x2);
    for (auto _ : state) {
        varLDSAt(kind, kL, x1, x2, w1, w2, xs.data(), xs.size(), kStiff, out.data());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

void BM_StretchBatched(benchmark::State& state)
{
    stretchBatched(state, 1.0, 4.0);
}

// a level load, as the uniform loads of the five-span run are
void BM_LevelStretchBatched(benchmark::State& state)
{
    stretchBatched(state, 2.5, 2.5);
}

// kinds: 0 simple span, 1 left cantilever, 2 right cantilever
BENCHMARK(BM_PointLoadSectionBySection)->DenseRange(0, 2);
BENCHMARK(BM_PointLoadBatched)->DenseRange(0, 2);
BENCHMARK(BM_AppliedMomentSectionBySection)->DenseRange(0, 2);
BENCHMARK(BM_AppliedMomentBatched)->DenseRange(0, 2);
BENCHMARK(BM_StretchSectionBySection)->ArgsProduct({{0, 1, 2}, {0, 1}});
BENCHMARK(BM_StretchBatched)->ArgsProduct({{0, 1, 2}, {0, 1}});
BENCHMARK(BM_LevelStretchBatched)->ArgsProduct({{0, 1, 2}, {0, 1}});

} // namespace
