#!/usr/bin/env bash
# The browser test: builds the browser build and the desktop build, then plays the teeth level
# in Debian's headless Chromium against the desktop's headless run (tests/web/browser_test.js).
# scripts/test.sh runs it after the desktop tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web-deps.sh --test
bash scripts/web.sh --build
jobs=$(( $(nproc) < 6 ? $(nproc) : 6 ))
cmake --build build -j"$jobs" --target puppycare
node --test tests/web/
