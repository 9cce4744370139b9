#!/usr/bin/env bash
# Builds the libFuzzer programs of fuzz/ with clang and runs each for SECONDS (default 600), one
# after another, starting from the seeds in fuzz/corpus/<target>/ and the kept findings in
# fuzz/regressions/<target>/.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#                       targets: cli_input settings_file puzzle_file paste_text kept_game
#                                records picture_reader
#
# The build goes into build-fuzz/ (or $NORVANE_FUZZ_BUILD). The inputs a run adds collect in
# <build>/corpus/<target>/ and are used again by the next run; each run's log is
# <build>/logs/<target>.log. A crash, a failed check, a hang (-timeout) or too much memory
# (-rss_limit_mb, -malloc_limit_mb) leaves its input in <build>/findings/<target>/, and the script
# ends with status 1 once every target has run. A fixed finding's input belongs in
# fuzz/regressions/<target>/, where the replay tests of the normal build run it every time.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(cli_input settings_file puzzle_file paste_text kept_game records picture_reader)
fi
build=${NORVANE_FUZZ_BUILD:-build-fuzz}

scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DNORVANE_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
  -DNORVANE_BUILD_TESTS=OFF -DNORVANE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

# Longest input per target: beyond the tool's line limit (4096 characters), the puzzle file's
# read limit (4096 bytes) and the pasted text's limit (8192 characters), far below the settings
# file's size limit (1 MiB) and the kept game's (64 KiB; a kept 16 x 16 game is under 3 KiB);
# for the picture reader, room for small pictures of a grid (the seeds are under 6 KB).
max_len() {
  case $1 in
    cli_input | paste_text) echo 16384 ;;
    picture_reader) echo 32768 ;;
    *) echo 8192 ;;
  esac
}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
failed=()
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  findings=$build/findings/$target
  log=$build/logs/$target.log
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  seeds=(fuzz/corpus/"$target")
  if [ -d fuzz/regressions/"$target" ]; then seeds+=(fuzz/regressions/"$target"); fi
  dict=()
  if [ -f fuzz/"$target".dict ]; then dict=(-dict=fuzz/"$target".dict); fi
  echo "== $target: ${seconds}s, log $log"
  status=0
  "$build/fuzz/fuzz_$target" "$corpus" "${seeds[@]}" "${dict[@]}" \
    -max_total_time="$seconds" -max_len="$(max_len "$target")" -timeout=10 \
    -rss_limit_mb=1024 -malloc_limit_mb=256 -print_final_stats=1 \
    -artifact_prefix="$findings/" >"$log" 2>&1 || status=$?
  grep -E '^#[0-9]+[[:space:]]+DONE|^stat::number_of_executed_units|^stat::peak_rss_mb' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "== $target: FINDING (status $status), inputs in $findings:"
    ls -l "$findings"
    grep -E 'ERROR|check failed|SUMMARY' "$log" | head -5 || true
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "findings in: ${failed[*]}"
  exit 1
fi
echo "no findings"
