#!/usr/bin/env bash
# The picture reader on the picture corpus: per kind of picture (the program's own, screenshots,
# scans, photos, 12-megapixel photos on one core) the puzzles read exactly, the cells read
# right, the cells wrong yet reported certain, the time per picture and the peak memory, as a
# table for the README. Builds nothing.
# Usage: bench/picture_read.sh [build-dir] [pictures per kind] [12 MP photos] [folder to keep]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bench="$build/bench/picture_read_bench"
[ -x "$bench" ] || { echo "build $bench first (cmake --build $build --target picture_read_bench)" >&2; exit 1; }
command -v taskset >/dev/null || { echo "taskset (util-linux) is needed for the one-core row" >&2; exit 1; }
args=(--count "${2:-100}" --count-12mp "${3:-20}")
[ -n "${4:-}" ] && args+=(--out "$4")
# The offscreen platform warns about every window the corpus shows; those lines say nothing.
QT_QPA_PLATFORM=offscreen "$bench" "${args[@]}" 2> >(grep --line-buffered -v propagateSizeHints >&2)
