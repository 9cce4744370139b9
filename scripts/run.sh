#!/usr/bin/env bash
# Builds the program alone (with only the packages it needs) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh --program
exec build/src/app/norvane "$@"
