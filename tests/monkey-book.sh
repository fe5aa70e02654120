#!/usr/bin/env bash
# A monkey in the colouring book and its gallery, with a gallery full enough to scroll, at a tall
# and a wide window: a seeded random play that stays in the two screens (strokes, pencils, the
# box swiped, the buttons, the gallery and its thumbnails, the window turned now and then), then
# the common monkey from there. Each run must exit 0 and print no sanitizer report.
# Usage: monkey-book.sh BINARY ASSETS EVENTS SEED...
set -euo pipefail
bin=$1 assets=$2 events=$3
shift 3
seeds=("$@")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Eleven pages painted and kept by "next", so the gallery holds four columns.
{
  echo "wait 1.6"
  for i in $(seq 0 10); do
    echo "drag 110 $((800 - 30 * i)) 530 $((760 - 30 * i)) 0.3"
    echo "wait 0.1"
    echo "tap 535 915"
    echo "wait 0.6"
  done
} >"$out/fill.txt"
# The book's own places (canvas units): the page, the box's row, the trash, "next", undo and the
# gallery's button ("done" would end the level; the row above the board stands 80 higher on a tall
# window), the gallery's frames, which lead back.
play() {
  awk -v seed="$1" -v n="$2" 'BEGIN {
    srand(seed)
    split("1136 640|1080 2400|640 1136|1000 1000|540 1200|768 1024", shapes, "|")
    for (i = 0; i < n; i++) {
      r = rand(); x = 75 + rand() * 493; y = 330 + rand() * 600
      if (r < 0.35) printf "drag %.1f %.1f %.1f %.1f %.2f\n", x, y, 40 + rand() * 560, 300 + rand() * 680, 0.05 + rand() * 0.3
      else if (r < 0.55) printf "tap %.1f %.1f\n", -40 + rand() * 720, 20 + rand() * 170
      else if (r < 0.65) printf "drag %.1f 120 %.1f 120 0.2\n", 40 + rand() * 560, 40 + rand() * 560
      else if (r < 0.75) { split("124 915|535 915|180 1074|180 1154", b, "|"); split(b[1 + int(rand() * 4)], p, " "); printf "tap %s %s\n", p[1], p[2] }
      else if (r < 0.80) printf "tap 300 1074\ntap 300 1154\nwait 0.5\n"
      else if (r < 0.88) printf "tap %.1f %.1f\n", 30 + rand() * 580, 60 + rand() * 860
      else if (r < 0.92) printf "drag 560 500 80 500 0.2\n"
      else if (r < 0.95) printf "tap 160 795\n"
      else if (r < 0.97) printf "resize %s\n", shapes[1 + int(rand() * 6)]
      else printf "wait %.2f\n", rand() * 0.6
      printf "wait 0.05\n"
    }
  }'
}
export bin assets events out
export -f play
one() {
  local screen=$1 size=$2 seed=$3
  local name="$screen-$size-$seed" data="$out/data-$1-$2-$3"
  mkdir -p "$data"
  play "$seed" 400 >"$out/$name.txt"
  if ! "$bin" --headless --assets "$assets" --data-dir "$data" --screen "$size" --start DrawingView --level 12 \
         --script "$out/fill.txt" >/dev/null 2>"$out/$name-fill.log" ||
     ! "$bin" --headless --assets "$assets" --data-dir "$data" --screen "$size" --start "$screen" --level 12 \
         --seed "$seed" --script "$out/$name.txt" --monkey "$events" >/dev/null 2>"$out/$name.log" ||
     grep -qE "runtime error|ERROR: (Address|Leak)Sanitizer" "$out/$name-fill.log" "$out/$name.log"; then
    echo "FAILED: --start $screen --screen $size --seed $seed (script $name.txt) --monkey $events"
    tail -n 40 "$out/$name-fill.log" "$out/$name.log"
    return 1
  fi
}
export -f one
for c in "DrawingView 1080x2400" "DrawingView 1136x640" "UserDrwing 1136x640" "UserDrwing 1080x2400"; do
  for seed in "${seeds[@]}"; do echo "$c $seed"; done
done | xargs -P "$(nproc)" -n 3 bash -c 'one "$@"' _
echo "monkey-book: 4 windows x ${#seeds[@]} seeds, 400 steps in the book and $events monkey events each"
