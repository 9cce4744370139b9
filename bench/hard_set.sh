#!/usr/bin/env bash
# Times each puzzle of the hard set as a whole norvane-cli solve run (start-up included) and
# prints the slowest beside its goal (at most 10 ms).
# Usage: bench/hard_set.sh [build-dir]   (needs hyperfine and jq: scripts/install-deps.sh)
set -euo pipefail
source "$(dirname "$0")/cli_runs.sh"

commands=()
n=0
while read -r puzzle; do
  [ -n "$puzzle" ] || continue
  n=$((n + 1))
  echo "$puzzle" >"$scratch/$n.txt"
  commands+=("$cli solve --jobs 1 < $scratch/$n.txt")
done <tests/data/hard.txt
hyperfine --warmup 3 --runs 30 --style basic --export-json "$scratch/hard.json" "${commands[@]}" \
  >/dev/null
jq -r '.results | to_entries[] | "puzzle \(.key + 1): median \(.value.median * 10000 | round / 10) ms"' \
  "$scratch/hard.json"
jq -r '[.results[].median] | max | "slowest puzzle: \(. * 10000 | round / 10) ms (goal: at most 10 ms)"' \
  "$scratch/hard.json"
