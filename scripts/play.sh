#!/usr/bin/env bash
# Builds the game and opens it in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DPC_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target puppycare
exec ./build/puppycare "$@"
