#!/usr/bin/env bash
# Writes the sample job "data/Jobs/Sample House.TCT" with the suite's own
# header writer (the build's LumoraMakeSampleJob), so that a fresh program
# folder has a job to open before any job dialog exists.
# Run from anywhere after a build: scripts/data/make_sample_job.sh [build folder]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" --target LumoraMakeSampleJob
"$build/tools/LumoraMakeSampleJob" "$root/data/Jobs"
