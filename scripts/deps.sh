#!/usr/bin/env bash
# Installs the Debian packages a task needs, when any is missing, and no more:
#   bash scripts/deps.sh [build]   what building and playing the game needs (scripts/play.sh)
#   bash scripts/deps.sh test      that and the test tools (scripts/test.sh, CI)
# The browser build adds its own (scripts/web-deps.sh). README.md lists each group.
set -euo pipefail
group=${1:-build}
# Compilers and build tools; SDL2 and its image, font and sound libraries; what the asset
# generator draws, encodes and speaks with; the header-only libraries; the fonts it copies.
BUILD=(build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libasound2-dev zlib1g-dev
  libcairo2-dev libpng-dev libmp3lame-dev libmpg123-dev flite espeak-ng
  nlohmann-json3-dev libcli11-dev libpugixml-dev libstb-dev
  fonts-liberation fonts-dejavu-core)
# googletest, Google Benchmark, a virtual display for the window tests, clang and its sanitizer
# runtime for the fuzzers, and the package checkers.
TEST=(libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth clang libclang-rt-14-dev
  lintian desktop-file-utils appstream)
case "$group" in
  build) PKGS=("${BUILD[@]}") ;;
  test) PKGS=("${BUILD[@]}" "${TEST[@]}") ;;
  *) echo "usage: deps.sh [build|test]" >&2; exit 2 ;;
esac
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
