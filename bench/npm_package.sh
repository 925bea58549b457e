#!/usr/bin/env bash
# The npm package's figures against taiwan-id-validator2, in Node.js and in headless Chromium
# (bench/npm_package_bench.mjs). Builds the package, installs the pinned npm packages of bench/
# and tests/web/, then measures. Not part of scripts/test: timings are measured, never tested.
# Usage: bench/npm_package.sh [ROUNDS]   (default 15)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
cmake --preset wasm >/dev/null
cmake --build --preset wasm --target diradez_package >/dev/null
(cd bench && npm ci --no-audit --no-fund --silent)
(cd tests/web && npm ci --no-audit --no-fund --silent)
exec node bench/npm_package_bench.mjs "${1:-15}"
