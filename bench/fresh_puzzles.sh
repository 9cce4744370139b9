#!/usr/bin/env bash
# Makes N fresh puzzles per level (and practice puzzles for each technique) on one processor and
# prints, per level, whether all are unique, the share rated again at the level asked, the time
# to make one beside its goal, and the spread of the rating value x beside the templates'.
# Usage: bench/fresh_puzzles.sh [build-dir] [N] [M]   (N default 20, the goal run 1000; M
# practice puzzles per technique, default 20). Needs the benchmarks built (fresh_bench).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build}
bench="$build/bench/fresh_bench"
[ -x "$bench" ] || { echo "build $bench first (cmake --build $build --target fresh_bench)" >&2; exit 1; }
# One processor: the one this script may run on first.
cpu=$(taskset -cp $$ | sed 's/.*: *//; s/[-,].*//')
exec taskset -c "$cpu" "$bench" --puzzles="${2:-20}" --practice="${3:-20}"
