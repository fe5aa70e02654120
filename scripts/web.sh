#!/usr/bin/env bash
# Builds the game for a browser into build-web/ and serves it on 127.0.0.1.
#   bash scripts/web.sh            build, then serve on http://127.0.0.1:8080/ (PORT=... to change)
#   bash scripts/web.sh --build    build only
# The assets come from the desktop build (build/), which generates them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web-deps.sh
export NODE_PATH=/usr/share/nodejs   # emscripten's JS optimizer finds acorn there
jobs=$(( $(nproc) < 6 ? $(nproc) : 6 ))

cmake -S . -B build >/dev/null
cmake --build build -j"$jobs" --target assets pc_soundlengths
assets="$PWD/build/assets"
mkdir -p build-web
./build/pc_soundlengths "$assets" > build-web/sound-lengths.txt.new
cmp -s build-web/sound-lengths.txt.new build-web/sound-lengths.txt 2>/dev/null ||
  mv build-web/sound-lengths.txt.new build-web/sound-lengths.txt
rm -f build-web/sound-lengths.txt.new

emcmake cmake -S . -B build-web -DPC_ASSETS_DIR="$assets" \
  -DPC_SOUND_LENGTHS="$PWD/build-web/sound-lengths.txt" >/dev/null
cmake --build build-web -j"$jobs" --target puppycare
echo "web.sh: built build-web/index.html (+ index.js, index.wasm, index.data)"

if [ "${1:-}" = "--build" ]; then exit 0; fi
port="${PORT:-8080}"
echo "web.sh: playing at http://127.0.0.1:${port}/ (Ctrl+C stops the server)"
exec node tools/webserve/serve.js build-web "$port"
