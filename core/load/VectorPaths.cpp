#include "core/load/VectorPaths.h"

#include <algorithm>

namespace VectorPaths {

namespace {

Path bestOfProcessor()
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    __builtin_cpu_init();
    const bool fused = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")
        && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
    const bool wide = fused && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl")
        && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512dq")
        && __builtin_cpu_supports("avx512cd");
    return wide ? Wide : fused ? Fused : Plain;
#else
    return Plain;
#endif
}

} // namespace

Path best()
{
    static const Path path = bestOfProcessor();
    return path;
}

namespace detail {

Path choose()
{
    int none = -1;
    chosen.compare_exchange_strong(none, static_cast<int>(best()), std::memory_order_relaxed);
    return static_cast<Path>(chosen.load(std::memory_order_relaxed));
}

} // namespace detail

void narrowTo(Path path)
{
    detail::chosen.store(static_cast<int>(std::min(path, best())), std::memory_order_relaxed);
}

} // namespace VectorPaths
