#!/bin/sh
# Remakes the level templates and their statistics from a fixed seed.
# Usage: tools/templates/make_templates.sh [BUILD_DIR]   (default: build)
set -eu
cd "$(dirname "$0")/../.."
build=${1:-build}
cmake --build "$build" --target norvane-templates
"$build/tools/templates/norvane-templates" --seed 1 --ratings 50 \
  --out src/creation/level_templates.inc > tools/templates/statistics.txt
cat tools/templates/statistics.txt
