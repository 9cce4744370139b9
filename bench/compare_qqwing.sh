#!/usr/bin/env bash
# Times whole command runs side by side: norvane-cli solve against qqwing --solve over the same
# 1000 qqwing expert puzzles, and each of the other sets with and without guessing and as hints.
# Prints norvane's time as a share of qqwing's beside its goal (at most 0.67).
# Usage: bench/compare_qqwing.sh [build-dir]   (needs hyperfine, qqwing and jq:
# scripts/install-deps.sh)
set -euo pipefail
source "$(dirname "$0")/cli_runs.sh"
data=tests/data

echo "== norvane-cli solve vs qqwing --solve, 1000 expert puzzles"
expert="$data/qqwing_expert.txt"
hyperfine --warmup 3 --runs 30 --export-json "$scratch/side.json" \
  "$cli solve --jobs 1 < $expert" "qqwing --solve --one-line < $expert"
jq -r '.results | "norvane-cli solve: \(.[0].mean * 1000 | floor) ms, qqwing: \(.[1].mean * 1000 | floor) ms, " +
  "share \(.[0].mean / .[1].mean * 100 | round / 100) (goal: at most 0.67)"' "$scratch/side.json"

for set in simple easy intermediate expert; do
  echo "== $set: per-set totals (1000 puzzles)"
  file="$data/qqwing_$set.txt"
  hyperfine --warmup 1 --runs 10 "$cli solve --jobs 1 < $file" \
    "$cli solve --no-guess --jobs 1 < $file" "$cli hint --jobs 1 < $file"
done
