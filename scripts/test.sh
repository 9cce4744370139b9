#!/usr/bin/env bash
# Builds everything and runs every test: the full suite (Qt tests offscreen, X11 tests under
# Xvfb), then the engine, creation and tool tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
ctest --test-dir build --output-on-failure -j "$jobs" -LE x11
if ctest --test-dir build -N -L x11 | grep -q 'Total Tests: [1-9]'; then
  env -u QT_QPA_PLATFORM xvfb-run -a -s '-screen 0 1280x1024x24' \
    ctest --test-dir build --output-on-failure -L x11
fi

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNORVANE_SANITIZERS=ON \
  -DNORVANE_BUILD_UI=OFF -DNORVANE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-asan
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export ASAN_OPTIONS=detect_leaks=1
ctest --test-dir build-asan --output-on-failure -j "$jobs" -L 'engine|creation|cli'
