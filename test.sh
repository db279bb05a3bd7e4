#!/usr/bin/env bash
# Installs what the suite needs, builds it and runs every test through ctest.
#   ./test.sh        the normal build, in build/
#   ./test.sh asan   the same under AddressSanitizer and UndefinedBehaviorSanitizer, in build-asan/
#   ./test.sh clang  the core and engine tests built with clang, in build-clang/
set -euo pipefail
cd "$(dirname "$0")"

mode="${1:-}"
./scripts/install-deps.sh

jobs="$(nproc)"
case "$mode" in
    "")
        build=build
        cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
        ;;
    asan)
        build=build-asan
        cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMORA_SANITIZE=ON -DLUMORA_BENCH=OFF
        # intercept_tls_get_addr=0: the runtime of g++ 12 takes some blocks of
        # a loaded library's thread-local storage for the header of an old C
        # library and reads a range that is not there, so the leak check at
        # exit crashes now and then after a test has passed
        export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0"
        export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp"
        export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
        ;;
    clang)
        build=build-clang
        CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMORA_BENCH=OFF
        targets=(core_tests engine_tests engine_driver_tests engine_timber_tests engine_steel_tests engine_mark_tests)
        cmake --build "$build" -j "$jobs" --target "${targets[@]}"
        export QT_QPA_PLATFORM=offscreen
        for t in "${targets[@]}"; do
            "$build/tests/$t" --gtest_brief=1
        done
        exit 0
        ;;
    *)
        echo "usage: $0 [asan|clang]" >&2
        exit 2
        ;;
esac

cmake --build "$build" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$jobs"
