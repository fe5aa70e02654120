#!/usr/bin/env bash
# Builds the game and opens it in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."

# Without a display SDL would run the game in an invisible window: say so before building.
wants_window=1
for a in "$@"; do
  case "$a" in --headless|--help|-h) wants_window=0 ;; esac
done
if [ "$wants_window" = 1 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] &&
   [ -z "${SDL_VIDEODRIVER:-}" ]; then
  echo "play.sh: there is no display to open the game's window on (DISPLAY and WAYLAND_DISPLAY" \
       "are not set): run it from a desktop session, or play without a window with" \
       "'bash scripts/play.sh --headless --start TeethClean --script scripts/examples/teeth.txt" \
       "--screenshot end.png' (see README.md)." >&2
  exit 1
fi

bash scripts/deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target puppycare
exec ./build/puppycare "$@"
