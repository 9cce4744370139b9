#!/usr/bin/env bash
# Rates 20,000 puzzles (the four qqwing sets, five times over) as whole norvane-cli runs with
# --jobs 1 and --jobs 2 and prints the time of two jobs as a share of one beside its goal (at most
# 0.55). The machine needs two idle processors for a fair figure.
# Usage: bench/jobs_rate.sh [build-dir]   (needs hyperfine and jq: scripts/install-deps.sh)
set -euo pipefail
source "$(dirname "$0")/cli_runs.sh"
for _ in 1 2 3 4 5; do cat tests/data/qqwing_{simple,easy,intermediate,expert}.txt; done \
  >"$scratch/puzzles"
echo "== rate --seed 1, $(wc -l <"$scratch/puzzles") puzzles, $(nproc) processors"
hyperfine --warmup 1 --runs 5 --export-json "$scratch/jobs.json" \
  "$cli rate --seed 1 --jobs 1 < $scratch/puzzles" "$cli rate --seed 1 --jobs 2 < $scratch/puzzles"
jq -r '.results | "--jobs 1: \(.[0].mean * 100 | round / 100) s, --jobs 2: \(.[1].mean * 100 | round / 100) s, " +
  "share \(.[1].mean / .[0].mean * 100 | round / 100) (goal: at most 0.55)"' "$scratch/jobs.json"
