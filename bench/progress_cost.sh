#!/usr/bin/env bash
# What --progress costs, and that leaving it off costs nothing: generate and check with and
# without it, and, given a diradez-cli built without the option (BASE_CLI), the same runs of
# that program. Each run is timed as one process started by this shell, with no shell in
# between, and the runs of the variants take turns; the best of RUNS (default 7) counts.
# Not part of scripts/test: timings are measured, never tested.
# Usage: [BASE_CLI=path] bench/progress_cost.sh [RUNS]
# The variants are arrays that compare reaches by name:
# shellcheck disable=SC2034
set -euo pipefail
runs=${1:-7}
lines=10000000
count=50000000
# shellcheck source=bench/cli_bench.sh
. "$(dirname "${BASH_SOURCE[0]}")/cli_bench.sh" bench-progress
numbers="$work/numbers.txt"
[ -s "$numbers" ] || "$cli" generate --count "$lines" --seed 20240101 >"$numbers"

# The best wall and CPU times of each variant (names of arrays holding a command), run in turns.
compare() {
    local -n names=$1
    local -A wall=() cpu=()
    local name w c
    for _ in $(seq "$runs"); do
        for name in "${names[@]}"; do
            local -n command=$name
            read -r w c < <(time_ms "${command[@]}")
            if [ -z "${wall[$name]:-}" ] || [ "$w" -lt "${wall[$name]}" ]; then wall[$name]=$w; fi
            if [ -z "${cpu[$name]:-}" ] || [ "$c" -lt "${cpu[$name]}" ]; then cpu[$name]=$c; fi
        done
    done
    printf '%-76s %8s %8s\n' "" "wall ms" "CPU ms"
    for name in "${names[@]}"; do
        local -n command=$name
        printf '%-76s %8s %8s\n' "${command[*]#"$root/"}" "${wall[$name]}" "${cpu[$name]}"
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
