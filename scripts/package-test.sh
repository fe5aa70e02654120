#!/usr/bin/env bash
# The Debian package by the rules: builds it from a configured build folder (cpack -G DEB, into
# a scratch folder), then lintian with no error or warning, and desktop-file-validate and
# appstreamcli validate on the menu entry and the metadata it installs. ctest runs it; the
# checkers come with `scripts/deps.sh test`, and without them it says so and is skipped (77).
#   bash scripts/package-test.sh [BUILD_DIR]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
for tool in lintian desktop-file-validate appstreamcli dpkg-deb cpack; do
  if ! command -v "$tool" >/dev/null; then
    echo "package-test.sh: $tool is not installed (bash scripts/deps.sh test installs it): skipped"
    exit 77
  fi
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.txt" 2>&1) || { cat "$out/cpack.txt"; exit 1; }
deb=$(ls "$out"/puppycare_*.deb)
# lintian says so when run as root; its findings are what count.
lintian --fail-on error,warning "$deb" 2> >(grep -v 'running with root privileges' >&2)
dpkg-deb -x "$deb" "$out/root"
test -x "$out/root/usr/games/puppycare"
desktop-file-validate "$out/root/usr/share/applications/puppycare.desktop"
appstreamcli validate --no-net "$out/root/usr/share/metainfo/"*.metainfo.xml >"$out/as.txt" ||
  { cat "$out/as.txt"; exit 1; }
echo "package-test.sh: $(basename "$deb") is lintian-clean; its menu entry and metadata validate"
