#!/usr/bin/env bash
# Builds the game for a browser into build-web/site/ and serves it.
#   bash scripts/web.sh                 build, then serve on http://127.0.0.1:8080/ (PORT=... to change)
#   bash scripts/web.sh --host ADDR     serve on ADDR instead (0.0.0.0: every address of this
#                                       machine, so a tablet on the home network can play)
#   bash scripts/web.sh --build         build only
# The assets and the icons come from the desktop build (build/), which generates them.
set -euo pipefail
cd "$(dirname "$0")/.."
host=127.0.0.1
build_only=0
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build_only=1 ;;
    --host)
      [ $# -ge 2 ] || { echo "web.sh: --host needs an address, e.g. --host 0.0.0.0" >&2; exit 2; }
      host=$2
      shift ;;
    --host=*) host=${1#--host=} ;;
    *) echo "web.sh: unknown option $1 (--build, --host ADDR)" >&2; exit 2 ;;
  esac
  shift
done
bash scripts/web-deps.sh
export NODE_PATH=/usr/share/nodejs   # emscripten's JS optimizer finds acorn there
jobs=$(( $(nproc) < 4 ? $(nproc) : 4 ))

cmake -S . -B build >/dev/null
cmake --build build -j"$jobs" --target assets pc_soundlengths dist
assets="$PWD/build/assets"
icons="$PWD/build/icons"
mkdir -p build-web
./build/pc_soundlengths "$assets" > build-web/sound-lengths.txt.new
cmp -s build-web/sound-lengths.txt.new build-web/sound-lengths.txt 2>/dev/null ||
  mv build-web/sound-lengths.txt.new build-web/sound-lengths.txt
rm -f build-web/sound-lengths.txt.new

emcmake cmake -S . -B build-web -DPC_ASSETS_DIR="$assets" -DPC_ICONS="$icons" \
  -DPC_SOUND_LENGTHS="$PWD/build-web/sound-lengths.txt" >/dev/null
PC_JOBS=$jobs cmake --build build-web -j"$jobs" --target site
echo "web.sh: built build-web/site/ (the page, the program, the packs and the service worker)"

if [ "$build_only" = 1 ]; then exit 0; fi
# One line says what is served where (serve.js); Ctrl+C stops it.
exec node tools/webserve/serve.js build-web/site "${PORT:-8080}" "$host"
