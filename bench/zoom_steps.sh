#!/usr/bin/env bash
# Zoom steps timed on Xvfb: each View > Zoom In / Zoom Out from the command to the window
# repainted at the new scale, at device pixel ratio 1 and 2, beside the 16 ms goal. The screen is
# large enough for the window at 300 % at ratio 1. Usage: bench/zoom_steps.sh [build-dir] [repeats]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bench="$build/bench/zoom_bench"
[ -x "$bench" ] || { echo "build $bench first (cmake --build $build --target zoom_bench)" >&2; exit 1; }
for ratio in 1 2; do
  env -u QT_QPA_PLATFORM QT_SCALE_FACTOR=$ratio \
    xvfb-run -a -s '-screen 0 3200x2400x24' "$bench" "${2:-11}"
done
