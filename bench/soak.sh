#!/usr/bin/env bash
# Soak: a long monkey on every screen of a plain build. For each screen it prints the events a
# second and the resident memory after the first tenth of the events (start: every screen and
# its pictures and sounds have been visited by then) and after all of them (end); a growth
# beyond 10 % is flagged. Usage: bench/soak.sh [BUILD_DIR] [EVENTS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build} events=${2:-1000000} seed=${3:-8}
bin=$build/puppycare assets=$build/assets
screens=$("$bin" --headless --assets "$assets" --start '?' 2>&1 | sed -n 's/.*screens: //p' | tr -d ' ' | tr ',' '\n' || true)
# Peak resident set in kB and wall seconds of one monkey run.
measure() {
  local n=$1 screen=$2 f
  f=$(mktemp)
  /usr/bin/time -f "%M %e" -o "$f" "$bin" --headless --assets "$assets" --start "$screen" --seed "$seed" \
    --monkey "$n" >/dev/null 2>&1 || { echo "soak: $screen failed after --monkey $n" >&2; rm -f "$f"; return 1; }
  tail -n 1 "$f"
  rm -f "$f"
}
printf "%-22s %12s %12s %12s %8s\n" screen events/s "RSS start" "RSS end" growth
status=0
for s in $screens; do
  read -r rss0 _ < <(measure $((events / 10)) "$s")
  read -r rss1 secs < <(measure "$events" "$s")
  rate=$(awk -v n="$events" -v t="$secs" 'BEGIN { printf "%d", (t > 0 ? n / t : 0) }')
  growth=$(awk -v a="$rss0" -v b="$rss1" 'BEGIN { printf "%+.1f%%", (b - a) * 100 / a }')
  flag=$(awk -v a="$rss0" -v b="$rss1" 'BEGIN { print (b > a * 1.1) ? "  GROWS" : "" }')
  [ -z "$flag" ] || status=1
  printf "%-22s %12s %9s MB %9s MB %8s%s\n" "$s" "$rate" "$((rss0 / 1024))" "$((rss1 / 1024))" "$growth" "$flag"
done
exit $status
