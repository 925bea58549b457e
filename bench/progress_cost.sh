#!/usr/bin/env bash
# What --progress costs, and that leaving it off costs nothing: generate and check with and
# without it, and, given a diradez-cli built without the option (BASE_CLI), the same runs of
# that program. Each run is timed as one process started by this shell, with no shell in
# between, and the runs of the variants take turns; the best of RUNS (default 7) counts.
# Not part of scripts/test: timings are measured, never tested.
# Usage: [BASE_CLI=path] bench/progress_cost.sh [RUNS]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-7}
lines=10000000
count=50000000

cd "$root"
cmake --preset linux >/dev/null
cmake --build --preset linux --target diradez-cli >/dev/null
cli="$root/build/linux/cli/diradez-cli"
work="$root/build/bench-progress"
mkdir -p "$work"
numbers="$work/numbers.txt"
[ -s "$numbers" ] || "$cli" generate --count "$lines" --seed 20240101 >"$numbers"

# Wall time of one run in milliseconds: the program's own process, output to /dev/null.
run_ms() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 <"${input:-/dev/null}" || true
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

# Prints "best-ms" per variant; the variants (names of arrays holding a command) run in turns.
compare() {
    local -n names=$1
    local -A best=()
    local name ms
    for _ in $(seq "$runs"); do
        for name in "${names[@]}"; do
            local -n command=$name
            ms=$(run_ms "${command[@]}")
            if [ -z "${best[$name]:-}" ] || [ "$ms" -lt "${best[$name]}" ]; then best[$name]=$ms; fi
        done
    done
    for name in "${names[@]}"; do
        local -n command=$name
        printf '%-76s %6s ms\n' "${command[*]#"$root/"}" "${best[$name]}"
    done
}

echo "== generate --count $count, best of $runs"
gen_off=("$cli" generate --count "$count" --seed 1)
gen_on=("$cli" generate --count "$count" --seed 1 --progress)
variants=(gen_off gen_on)
if [ -n "${BASE_CLI:-}" ]; then
    gen_base=("$BASE_CLI" generate --count "$count" --seed 1)
    variants+=(gen_base)
fi
input="" compare variants

echo "== check < $lines-line file, best of $runs"
check_off=("$cli" check)
check_on=("$cli" check --progress)
variants=(check_off check_on)
if [ -n "${BASE_CLI:-}" ]; then
    check_base=("$BASE_CLI" check)
    variants+=(check_base)
fi
input="$numbers" compare variants
