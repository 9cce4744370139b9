#!/usr/bin/env bash
# Builds everything and runs every test: the full suite (Qt tests offscreen, X11 tests under
# Xvfb), then every offscreen test again, the window's included, under AddressSanitizer and
# UndefinedBehaviorSanitizer (the tests of long runs take a sample of their cases there). Memory
# that system libraries keep until the process ends is not reported as a leak
# (tests/lsan.supp); the X11 tests and the installation test do not run there.
# Both builds treat warnings as errors; compilations go through ccache when it is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh -DNORVANE_WERROR=ON

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
ctest --test-dir build --output-on-failure -j "$jobs" -LE x11
if ctest --test-dir build -N -L x11 | grep -q 'Total Tests: [1-9]'; then
  env -u QT_QPA_PLATFORM xvfb-run -a -s '-screen 0 1280x1024x24' \
    ctest --test-dir build --output-on-failure -L x11
fi

cache=()
if command -v ccache >/dev/null; then
  cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  export CCACHE_DEPEND=true  # as in build.sh
fi
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNORVANE_SANITIZERS=ON \
  -DNORVANE_BUILD_UI=ON -DNORVANE_BUILD_BENCHMARKS=OFF -DNORVANE_WERROR=ON "${cache[@]}" >/dev/null
cmake --build build-asan
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE 'x11|install'
