#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs:
#   scripts/install-deps.sh          everything: the program, the tests, the benchmarks and tools
#   scripts/install-deps.sh --run    only what building and running the program need
# Safe to run again: apt-get skips what is already installed.
set -euo pipefail

# Building the program (Qt Widgets, the document export's libzip, lupdate and lrelease for the
# translations) and running it (its fonts, Qt's own translations for its standard dialogs).
run_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
  libzip-dev
  libopencv-core-dev libopencv-imgproc-dev qt6-image-formats-plugins
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  fonts-liberation fontconfig
)
# The tests, the sanitizer and fuzz builds, the benchmarks and the scripts around them.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  qqwing hyperfine parallel
  xvfb xauth x11-utils xdotool libxcb1-dev
  imagemagick
  clang-format
  ccache jq
  clang libclang-rt-14-dev
  xclip xdg-utils desktop-file-utils shared-mime-info
  appstream dpkg-dev file
  libreoffice-writer-nogui poppler-utils
  fonts-dejavu-core fonts-urw-base35 fonts-freefont-ttf fonts-croscore fonts-noto-core
  fonts-texgyre fonts-crosextra-carlito fonts-crosextra-caladea
)

packages=("${run_packages[@]}")
case ${1:-} in
  --run) ;;
  "") packages+=("${test_packages[@]}") ;;
  *)
    echo "usage: scripts/install-deps.sh [--run]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
