#!/usr/bin/env bash
# The Python package's figures against its goals (bench/python_package_bench.py), with the linux
# build's package and diradez-cli. Not part of scripts/test: timings are measured, never tested.
# Usage: bench/python_package.sh [TEXTS] [ROUNDS]   (default 10000000 texts, 3 rounds)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
cmake --preset linux >/dev/null
cmake --build --preset linux --target diradez-cli diradez_python_package >/dev/null
PYTHONPATH="$root/build/linux/python/package" exec /usr/bin/python3 bench/python_package_bench.py \
    "$root/build/linux/cli/diradez-cli" "$@"
