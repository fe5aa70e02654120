#!/usr/bin/env bash
# Lighthouse's mobile scores for the browser build: performance, accessibility, best practices.
#   bash bench/lighthouse.sh           (RUNS=3 for three runs; each prints its scores)
# Installs Chromium and Lighthouse (npm, pinned in bench/web/package.json) when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web-deps.sh --test
bash scripts/web.sh --build
if [ ! -d bench/web/node_modules/lighthouse ]; then
  (cd bench/web && npm install --no-audit --no-fund --silent)
fi
node bench/web/lighthouse.mjs
