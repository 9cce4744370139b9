#!/usr/bin/env bash
# Walks the main window at random for longer than the test command does, offscreen:
#   scripts/random-walk.sh [seed] [steps]     (defaults: a seed from the clock, 20000 steps)
# A failure names the seed and the step; the same seed walks the same way again.
set -euo pipefail
cd "$(dirname "$0")/.."
seed=${1:-$(date +%s)}
steps=${2:-20000}
if [ ! -x build/tests/ui/tst_random_walk ]; then
  scripts/build.sh
fi
cmake --build build --target tst_random_walk >/dev/null
echo "random walk: seed $seed, $steps steps"
QT_QPA_PLATFORM=offscreen NORVANE_WALK_SEED=$seed NORVANE_WALK_STEPS=$steps \
  build/tests/ui/tst_random_walk -maxwarnings 0 2>&1 | grep -v 'QWARN\|propagateSizeHints'
