#!/usr/bin/env bash
# Installs the packages and builds the project into build/ (Release). Compilations go through
# ccache when it is installed, so that a rebuild of unchanged sources costs little. Arguments are
# passed on to CMake's configuration (scripts/test.sh adds -DNORVANE_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

cache=()
if command -v ccache >/dev/null; then
  cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # The test binaries use a precompiled header (included with -include): ccache caches such
  # compilations only with this sloppiness. In depend mode a miss (an empty cache, as on a
  # fresh machine) costs no extra preprocessor run.
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  export CCACHE_DEPEND=true
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "${cache[@]}" "$@" >/dev/null
cmake --build build
