#!/usr/bin/env bash
# Installs what the browser build needs beyond the desktop build's packages: Debian's emscripten
# (its JS optimizer needs node-acorn), node, which packs and serves the page, and the tools that
# make the assets light (pngquant, jpegtran, lame, fonttools' pyftsubset). With --test, also what the
# browser test needs: the test tools, Chromium, npm and playwright-core (from npm) to drive it.
#   bash scripts/web-deps.sh [--test]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--test" ]; then
  bash scripts/deps.sh test
  PKGS=(emscripten node-acorn nodejs pngquant libjpeg-turbo-progs lame fonttools npm chromium)
else
  bash scripts/deps.sh build
  PKGS=(emscripten node-acorn nodejs pngquant libjpeg-turbo-progs lame fonttools)
fi
missing=()
for p in "${PKGS[@]}"; do
  # nodejs and npm may come from another package source that provides the same commands.
  case "$p" in
    nodejs) command -v node >/dev/null && continue ;;
    npm) command -v npm >/dev/null && continue ;;
  esac
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ "${1:-}" = "--test" ] && [ ! -d tests/web/node_modules/playwright-core ]; then
  (cd tests/web && npm install --no-audit --no-fund --silent)
fi
