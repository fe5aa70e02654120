#!/usr/bin/env bash
# Installs what the browser build and its test need beyond scripts/deps.sh: Debian's emscripten
# (its JS optimizer needs node-acorn), Chromium for the browser test, and playwright-core (npm)
# to drive it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
PKGS=(emscripten node-acorn nodejs npm chromium)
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
