#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang and runs them side by side, each for a bounded time,
# on the corpus kept in fuzz/corpus (new finds go to a scratch folder, so the repository stays as
# it is). A crash, leak or hang fails the run; the input is kept in build-fuzz/finds for a test.
# Usage: scripts/fuzz.sh [SECONDS_EACH]
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-${FUZZ_SECONDS:-20}}
jobs=$(nproc)
# -O1 without debug tables: quick to build, still fast to fuzz, and stacks still name the lines.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DPC_FUZZ=ON -DPC_BENCH=OFF -DCMAKE_BUILD_TYPE=None \
  -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" -DPC_ASSETS_DIR="$PWD/build/assets" >/dev/null
cmake --build build-fuzz --target fuzzers -j"$jobs" >/dev/null
finds=build-fuzz/finds
rm -rf "$finds"
mkdir -p "$finds"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
pids=()
names=()
for corpus in fuzz/corpus/*/; do
  name=$(basename "$corpus")
  mkdir -p "$scratch/$name"
  # -timeout: one input taking longer is a hang; -rss_limit_mb: a parser must not eat memory.
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "build-fuzz/fuzz/fuzz_$name" -max_total_time="$secs" -timeout=10 -rss_limit_mb=1024 \
    -artifact_prefix="$finds/$name-" -print_final_stats=1 "$scratch/$name" "$corpus" \
    >"$finds/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done
status=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$finds/$name.log" | grep -o '[0-9]*$' || true)
    echo "fuzz_$name: ${runs:-?} inputs in ${secs} s, no finds"
  else
    echo "fuzz_$name FAILED:"
    tail -n 40 "$finds/$name.log"
    status=1
  fi
done
exit $status
