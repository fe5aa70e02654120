#!/usr/bin/env bash
# The Debian package on a fresh Debian: builds it (cpack -G DEB), makes a minimal bookworm chroot
# with debootstrap, installs the package there with apt (which brings its libraries), and has
# the installed game play the teeth level headless with the installed assets.
#   bash scripts/deb-test.sh [CHROOT_DIR]      (root; downloads a minimal Debian, ~150 MB)
set -euo pipefail
cd "$(dirname "$0")/.."
root="${1:-/tmp/puppycare-chroot}"
if [ "$(id -u)" -ne 0 ]; then echo "deb-test.sh: needs root (chroot)" >&2; exit 1; fi
bash scripts/deps.sh test
dpkg-query -W -f='${Status}' debootstrap 2>/dev/null | grep -q "install ok installed" ||
  { apt-get update -qq; DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap; }

jobs=$(( $(nproc) < 6 ? $(nproc) : 6 ))
cmake -S . -B build >/dev/null
cmake --build build -j"$jobs" --target puppycare dist
(cd build && cpack -G DEB >/dev/null)
deb=$(ls build/puppycare_*_amd64.deb | head -1)

if [ ! -x "$root/usr/bin/apt-get" ]; then
  rm -rf "$root"
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >/dev/null
fi
cp "$deb" "$root/tmp/puppycare.deb"
cp scripts/examples/teeth.txt "$root/tmp/teeth.txt"
mount -t proc proc "$root/proc"
trap 'umount "$root/proc" 2>/dev/null || true' EXIT
chroot "$root" sh -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /tmp/puppycare.deb >/dev/null'
chroot "$root" sh -c 'test -f /usr/share/applications/puppycare.desktop && test -f /usr/share/icons/hicolor/256x256/apps/puppycare.png && test -f /usr/share/man/man6/puppycare.6.gz'
chroot "$root" sh -c 'cd /tmp && HOME=/tmp /usr/games/puppycare --headless --start TeethClean --puppy 1 --script teeth.txt \
  --events /tmp/events.jsonl --dump /tmp/dump.json >/dev/null 2>/tmp/err.txt' || { cat "$root/tmp/err.txt"; exit 1; }
if grep -q '"ev":"missing"' "$root/tmp/events.jsonl"; then
  echo "deb-test.sh: the installed game misses files:" >&2
  grep '"ev":"missing"' "$root/tmp/events.jsonl" | head >&2
  exit 1
fi
grep -q 'FullScreen.mp3' "$root/tmp/events.jsonl" || { echo "deb-test.sh: the level did not reach its popup" >&2; exit 1; }
grep -q '"class": *"Complete_Screen"' "$root/tmp/dump.json" || { echo "deb-test.sh: no completion popup" >&2; exit 1; }
echo "deb-test.sh: $(basename "$deb") installs on a fresh Debian bookworm and plays the teeth level"
