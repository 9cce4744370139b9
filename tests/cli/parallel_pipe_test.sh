#!/usr/bin/env bash
# GNU parallel spreads norvane-cli's input over several runs (as over several machines with -S,
# the README's pipelines): blocks of 500 lines, outputs kept in input order, must give what one
# plain run gives.
#   parallel_pipe_test.sh path/to/norvane-cli path/to/tests/data
set -euo pipefail
cli=$1
data=$2
command -v parallel >/dev/null || { echo "needs GNU parallel (scripts/install-deps.sh)" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cat "$data"/hard.txt "$data"/qqwing_expert.txt "$data"/qqwing_simple.txt >"$scratch/puzzles"

same() {  # name, file, file
  if cmp -s "$2" "$3"; then
    echo "same: $1 ($(wc -l <"$2") lines)"
  else
    echo "DIFFERENT: $1" >&2
    diff "$2" "$3" | head -5 >&2
    exit 1
  fi
}

# solve and hint: each puzzle's result stands alone.
for command in "solve" "solve --no-guess" "hint"; do
  $cli $command <"$scratch/puzzles" >"$scratch/plain"
  parallel --pipe -N 500 --keep-order "$cli $command --jobs 1" <"$scratch/puzzles" \
    >"$scratch/spread"
  same "$command" "$scratch/plain" "$scratch/spread"
done

# rate: a seeded generator starts again in every run, so each chunk takes its number as seed;
# the spread run then gives what plain runs of the same chunks with those seeds give.
split -l 500 -d -a 3 "$scratch/puzzles" "$scratch/chunk."
seed=1
for chunk in "$scratch"/chunk.*; do
  $cli rate --seed $seed <"$chunk"
  seed=$((seed + 1))
done >"$scratch/plain"
parallel --pipe -N 500 --keep-order "$cli rate --jobs 1 --seed {#}" <"$scratch/puzzles" \
  >"$scratch/spread"
same "rate --seed {#}" "$scratch/plain" "$scratch/spread"

# create: one seed per run.
for seed in 1 2 3; do $cli create --level 6 --count 200 --seed $seed; done >"$scratch/plain"
parallel --keep-order "$cli create --level 6 --count 200 --seed {}" ::: 1 2 3 >"$scratch/spread"
same "create --seed {}" "$scratch/plain" "$scratch/spread"
