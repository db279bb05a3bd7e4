#pragma once

#include <atomic>

// What the code of the fused and of the wide path below may be built for:
// the instruction sets best() looks for.
#define LUMORA_FUSED_PATH __attribute__((target("avx2,fma,bmi,bmi2")))
#define LUMORA_WIDE_PATH                                                                                     \
    __attribute__((target("avx2,fma,bmi,bmi2,avx512f,avx512vl,avx512bw,avx512dq,avx512cd")))

// The code the load engine's widest loops run on this processor: the best
// it can by default. Each path gives the same values bit for bit; a test
// narrows the path to check that.
namespace VectorPaths {

enum Path {
    // divisions, and vectors of 256 bits where the processor has them
    Plain = 0,
    // quotients from reciprocals by fused multiply-adds
    Fused = 1,
    // and vectors of 512 bits
    Wide = 2,
};

// the widest path the processor can run
Path best();

namespace detail {
// the path chosen, -1 until the first look: read inline, as the loops
// look at it at each call
inline std::atomic<int> chosen{-1};
Path choose();
} // namespace detail

// the path the loops run now
inline Path current()
{
    const int path = detail::chosen.load(std::memory_order_relaxed);
    return path >= 0 ? static_cast<Path>(path) : detail::choose();
}
// runs `path`, or the best one where the processor cannot run it
void narrowTo(Path path);

} // namespace VectorPaths
