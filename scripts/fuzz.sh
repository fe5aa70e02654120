#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang and runs each for a bounded time on the corpus kept in
# fuzz/corpus (new finds go to a scratch folder, so the repository stays as it is). A crash or hang
# fails the run; the input is kept in build-fuzz/finds for a test.
# Usage: scripts/fuzz.sh [SECONDS_EACH]
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-${FUZZ_SECONDS:-20}}
jobs=$(nproc)
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DPC_FUZZ=ON -DPC_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPC_ASSETS_DIR="$PWD/build/assets" >/dev/null
cmake --build build-fuzz --target fuzzers -j"$jobs"
finds=build-fuzz/finds
mkdir -p "$finds"
status=0
for corpus in fuzz/corpus/*/; do
  name=$(basename "$corpus")
  scratch=$(mktemp -d)
  # -timeout: one input taking longer is a hang; -rss_limit_mb: a parser must not eat memory.
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      "build-fuzz/fuzz/fuzz_$name" -max_total_time="$secs" -timeout=10 -rss_limit_mb=1024 \
      -artifact_prefix="$finds/$name-" -print_final_stats=1 "$scratch" "$corpus" \
      >"$finds/$name.log" 2>&1; then
    echo "fuzz_$name FAILED:"
    tail -n 40 "$finds/$name.log"
    status=1
  else
    echo "fuzz_$name: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$finds/$name.log" | grep -o '[0-9]*$') runs in ${secs} s, no finds"
  fi
  rm -rf "$scratch"
done
exit $status
