#!/usr/bin/env bash
# The window's answers timed on Xvfb: each command from its start to the grid (or the hint's
# balloon) painted, the start-up to the first paint and the memory after the start, each beside
# its goal. Usage: bench/window_commands.sh [build-dir] [repeats]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bench="$build/bench/window_commands_bench"
[ -x "$bench" ] || { echo "build $bench first (cmake --build $build --target window_commands_bench)" >&2; exit 1; }
exec xvfb-run -a -s '-screen 0 1280x1024x24' "$bench" "${2:-31}"
