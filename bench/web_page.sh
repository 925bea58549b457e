#!/usr/bin/env bash
# The web page's figures in headless Chromium (bench/web_page_bench.mjs): transfer size, first
# paint to ready, and checking 1,000,000 texts against taiwan-id-validator2 in the same page.
# Builds the page, installs the pinned npm packages of bench/ and tests/web/, then measures.
# Not part of scripts/test: timings are measured, never tested.
# Usage: bench/web_page.sh [RUNS]   (default 5)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
cmake --preset wasm >/dev/null
cmake --build --preset wasm --target diradez_web >/dev/null
(cd bench && npm ci --no-audit --no-fund --silent)
(cd tests/web && npm ci --no-audit --no-fund --silent)
node bench/web_page_bench.mjs "${1:-5}"
