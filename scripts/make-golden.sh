#!/usr/bin/env bash
# Writes tests/data/<name>.golden for every puzzle set tests/data/<name>.txt: what norvane-cli
# reports for each puzzle, one line per puzzle in the order of the set. The golden test
# (tests/solver/golden_test.cpp) runs the engine on every puzzle and compares with these lines,
# so a deliberate change of a score, trail or hint regenerates them in the same commit.
#
# Usage: scripts/make-golden.sh [path/to/norvane-cli]   (default: build/tools/cli/norvane-cli)
#
# Line format, fields parted by one blank (an empty trail or hint is written "-"):
#   PUZZLE SOLVED SCORE TRAIL SOLUTION_COUNT GUESS_USED | SOLVED SCORE TRAIL | HINT TEXT
# PUZZLE is the GridString ("0" for an empty cell); the first group is `solve` (guessing allowed),
# the second `solve --no-guess`, the last `hint`: its result ("0057": cell 5, symbol 7) and its
# text, which runs to the end of the line.
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/tools/cli/norvane-cli}
if [ ! -x "$cli" ]; then
  echo "make-golden.sh: no norvane-cli at $cli (build it first or name it)" >&2
  exit 2
fi
command -v jq >/dev/null || { echo "make-golden.sh: needs jq (scripts/install-deps.sh)" >&2; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# jq programs: one text line per JSON object.
solve_fields='[.puzzle, .solved, .score, (if .trail == "" then "-" else .trail end),
               .solution_count, .guess_used] | map(tostring) | join(" ")'
nog_fields='[.solved, .score, (if .trail == "" then "-" else .trail end)]
            | map(tostring) | join(" ")'
hint_fields='if .found then .result + " " + .text else "-" end'

for corpus in tests/data/*.txt; do
  name=$(basename "$corpus" .txt)
  "$cli" solve <"$corpus" | jq -r "$solve_fields" >"$scratch/solve"
  "$cli" solve --no-guess <"$corpus" | jq -r "$nog_fields" >"$scratch/nog"
  "$cli" hint <"$corpus" | jq -r "$hint_fields" >"$scratch/hint"
  puzzles=$(grep -c . "$corpus")
  for part in solve nog hint; do
    lines=$(wc -l <"$scratch/$part")
    if [ "$lines" -ne "$puzzles" ]; then
      echo "make-golden.sh: $corpus has $puzzles puzzles but $part gave $lines lines" >&2
      exit 1
    fi
  done
  paste -d '|' "$scratch/solve" "$scratch/nog" "$scratch/hint" | sed 's/|/ | /g' \
    >"tests/data/$name.golden"
  echo "tests/data/$name.golden: $puzzles puzzles"
done
