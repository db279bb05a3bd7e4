#!/usr/bin/env bash
# Writes the sample job "data/Jobs/Sample House.*" (header, model and design
# marks) with the take-off program's own model and design on the shipped
# data (the build's LumoraMakeSampleJob), so that a fresh program folder has
# a house to open, draw, design, print and order.
# Run from anywhere after a build: scripts/data/make_sample_job.sh [build folder]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" --target LumoraMakeSampleJob
"$build/tools/LumoraMakeSampleJob" "$root/data"
