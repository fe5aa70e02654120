#!/usr/bin/env bash
# The browser tests: builds the browser build and the desktop build, then plays the teeth level
# in Debian's headless Chromium against the desktop's headless run (tests/web/browser_test.js),
# measures the page's weight and offline play (light_test.js), checks that every screen's files
# are in its packs (packs_test.js) and tests the server (serve_test.js).
# scripts/test.sh runs it after the desktop tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web-deps.sh --test
bash scripts/web.sh --build
jobs=$(( $(nproc) < 6 ? $(nproc) : 6 ))
cmake --build build -j"$jobs" --target puppycare
# One file at a time: each drives a browser, and the hand-played runs keep to real time.
node --test --test-concurrency=1 tests/web/
