#!/usr/bin/env bash
# Times whole command runs side by side: norvane-cli solve against qqwing --solve over the same
# 1000 qqwing expert puzzles, and each of the other sets with and without guessing and as hints.
# Usage: bench/compare_qqwing.sh [build-dir]   (needs hyperfine and qqwing: scripts/install-deps.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cli="$build/tools/cli/norvane-cli"
data=tests/data
[ -x "$cli" ] || { echo "build $cli first (scripts/build.sh)" >&2; exit 1; }

echo "== norvane-cli solve vs qqwing --solve, 1000 expert puzzles"
expert="$data/qqwing_expert.txt"
hyperfine --warmup 2 --runs 15 "$cli solve < $expert" "qqwing --solve --one-line < $expert"

for set in simple easy intermediate expert; do
  echo "== $set: per-set totals (1000 puzzles)"
  file="$data/qqwing_$set.txt"
  hyperfine --warmup 1 --runs 10 "$cli solve < $file" "$cli solve --no-guess < $file" \
    "$cli hint < $file"
done
