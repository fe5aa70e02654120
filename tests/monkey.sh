#!/usr/bin/env bash
# A monkey on every screen: `--start NAME --monkey N` with each seed, in parallel. Each run must
# exit 0 and print no sanitizer report. Usage: monkey.sh BINARY ASSETS EVENTS SEED...
set -euo pipefail
bin=$1 assets=$2 events=$3
shift 3
seeds=("$@")
# The screens as the binary knows them: the list its --start error gives.
screens=$("$bin" --headless --assets "$assets" --start '?' 2>&1 | sed -n 's/.*screens: //p' | tr -d ' ' | tr ',' '\n' || true)
[ -n "$screens" ] || { echo "monkey: no screen list from $bin"; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export bin assets events out
one() {
  local screen=$1 seed=$2 log="$out/$1-$2.txt"
  if ! "$bin" --headless --assets "$assets" --start "$screen" --seed "$seed" --monkey "$events" >/dev/null 2>"$log" ||
     grep -qE "runtime error|ERROR: (Address|Leak)Sanitizer" "$log"; then
    echo "FAILED: --start $screen --seed $seed --monkey $events"
    tail -n 40 "$log"
    return 1
  fi
}
export -f one
start=$(date +%s)
for s in $screens; do for seed in "${seeds[@]}"; do echo "$s $seed"; done; done |
  xargs -P "$(nproc)" -n 2 bash -c 'one "$@"' _
echo "monkey: $(echo "$screens" | wc -l) screens x ${#seeds[@]} seeds x $events events in $(( $(date +%s) - start )) s"
