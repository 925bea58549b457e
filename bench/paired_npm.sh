#!/usr/bin/env bash
# The npm package against an older build of itself (bench/paired_npm.mjs), in Node.js: speed and
# whether both return the same, call by call. Not part of scripts/test: timings are measured,
# never tested.
#
# The older package is built from the commit named, exported into build/paired-REV and built
# there as this tree is (the wasm preset).
# Usage: bench/paired_npm.sh OLD-COMMIT [ROUNDS]   (default 5 rounds)
set -euo pipefail
old_commit=${1:?usage: bench/paired_npm.sh OLD-COMMIT [ROUNDS]}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
cmake --preset wasm >/dev/null
cmake --build --preset wasm --target diradez_package >/dev/null

# shellcheck source=bench/paired_tree.sh
. bench/paired_tree.sh
paired_tree "$old_commit"
(cd "$old_tree" && cmake --preset wasm >/dev/null && cmake --build --preset wasm --target diradez_package >/dev/null)
old_module="$old_tree/build/wasm/package/diradez.mjs"
exec node bench/paired_npm.mjs "$old_module" "$root/build/wasm/package/diradez.mjs" "${2:-5}"
