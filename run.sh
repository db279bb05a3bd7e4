#!/usr/bin/env bash
# Installs what the suite needs, builds it, lays out the program folder
# (build/program) and starts the launcher; under Xvfb when there is no display.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"

launcher=build/program/Lumora
if [ ! -x "$launcher" ]; then
    echo "The launcher was not built: $launcher is missing."
    exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$launcher"
fi
exec "$launcher"
