#!/usr/bin/env bash
# Builds the game twice (plain, and with ASan + UBSan) and runs every test in both (the sanitizer
# run adds a monkey on every screen), then runs the parsers' fuzzers for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
jobs=$(nproc)

cmake -S . -B build -DPC_TESTS=ON -DPC_BENCH=ON >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs" --timeout 600)

# The sanitizer build reuses the assets the first build generated.
cmake -S . -B build-asan -DPC_SANITIZE=ON -DPC_TESTS=ON -DPC_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug \
  -DPC_ASSETS_DIR="$PWD/build/assets" >/dev/null
cmake --build build-asan -j"$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j"$jobs" --timeout 900)

# libFuzzer harnesses (clang) over the corpus in fuzz/corpus, FUZZ_SECONDS each.
bash scripts/fuzz.sh

# The browser build, played in headless Chromium against the desktop build (PC_WEB_TEST=0 leaves
# it out). Where emscripten, Chromium or the browser driver cannot be installed (no network),
# it is skipped with a message; once they are in, a failure fails the run.
if [ "${PC_WEB_TEST:-1}" = 1 ]; then
  if bash scripts/web-deps.sh --test; then
    bash scripts/web-test.sh
  else
    echo "test.sh: the browser test is skipped: its packages could not be installed (see above)"
  fi
fi
