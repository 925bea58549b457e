#!/usr/bin/env bash
# The PostgreSQL extension against an older build of itself, in one throw-away cluster: each
# query in turn on both builds' modules, best of RUNS by the server process's processor time;
# the speed of this build over the older one's (goal: at least 0.95) and whether both gave the
# same. Not part of scripts/test: timings are measured, never tested.
#
# The older extension is built from the commit named, exported into build/paired-REV and built
# there as that tree built it. Its install script makes the functions (so that they name only
# what both modules have); the two modules then take turns in the server's library folder, each
# loaded afresh by a new session. Queries name their kind: the default changed since.
# Usage: bench/paired_postgres.sh OLD-COMMIT [RUNS]   (default 5 runs)
set -euo pipefail
old_commit=${1:?usage: bench/paired_postgres.sh OLD-COMMIT [RUNS]}
runs=${2:-5}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
cmake --preset linux >/dev/null
cmake --build --preset linux --target diradez_postgres >/dev/null

# shellcheck source=bench/paired_tree.sh
. bench/paired_tree.sh
paired_tree "$old_commit"
# Older trees built the extension with a preset of its own.
old_preset=linux
if grep -q '"name": "postgres"' "$old_tree/CMakePresets.json"; then old_preset=postgres; fi
# All of it that installs with the extension (its package's documents too), without the tests.
(cd "$old_tree" && cmake --preset "$old_preset" -DDIRADEZ_POSTGRES=ON -DDIRADEZ_TESTS=OFF -DDIRADEZ_PYTHON=OFF >/dev/null &&
    cmake --build --preset "$old_preset" >/dev/null)

exec postgres/with-extension build/linux bench/paired_postgres_rounds.sh "$old_tree/build/$old_preset" "$root/build/linux" "$runs"
