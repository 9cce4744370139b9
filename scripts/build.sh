#!/usr/bin/env bash
# Installs the packages and builds the project into build/ (Release):
#   scripts/build.sh [CMAKE_ARGS...]             everything: program, tools, tests, benchmarks
#   scripts/build.sh --program [CMAKE_ARGS...]   only the program, with only the packages it needs
# Compilations go through ccache when it is installed, so that a rebuild of unchanged sources
# costs little. CMAKE_ARGS go to CMake's configuration (scripts/test.sh adds -DNORVANE_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."

program_only=false
if [ "${1:-}" = --program ]; then
  program_only=true
  shift
fi

cache=()
if $program_only; then
  scripts/install-deps.sh --run
  # Tests and benchmarks need packages of their own: left out of the configuration.
  parts=(-DNORVANE_BUILD_TESTS=OFF -DNORVANE_BUILD_BENCHMARKS=OFF)
  targets=(--target norvane)
else
  scripts/install-deps.sh
  parts=(-DNORVANE_BUILD_TESTS=ON -DNORVANE_BUILD_BENCHMARKS=ON)
  targets=()
fi
if command -v ccache >/dev/null; then
  cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # The test binaries use a precompiled header (included with -include): ccache caches such
  # compilations only with this sloppiness. In depend mode a miss (an empty cache, as on a
  # fresh machine) costs no extra preprocessor run.
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  export CCACHE_DEPEND=true
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "${parts[@]}" "${cache[@]}" "$@" >/dev/null
cmake --build build "${targets[@]}"
