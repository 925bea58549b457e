#!/usr/bin/env bash
# Peak memory and processor time of generate --unique on both sides of each switch of method,
# for the smallest and the largest spaces of numbers. Not part of scripts/test: memory and
# time are measured, never tested.
#
# Goals: every run's peak memory under 16 MiB; a count that redraws its repeats costs per
# number at most about twice what the shuffle costs for one number more.
# Peak memory is the maximum resident set size that /usr/bin/time reports; processor time is
# user + system, the best of RUNS runs (default 3).
# Usage: bench/unique_memory.sh [RUNS]
set -euo pipefail
runs=${1:-3}
# shellcheck source=bench/cli_bench.sh
. "$(dirname "${BASH_SOURCE[0]}")/cli_bench.sh" bench-unique-memory

# "PEAK-KiB CPU-ms" of the best run of generate --unique with these options.
measure() {
    local best_ms="" peak=0 kib ms
    for _ in $(seq "$runs"); do
        read -r kib ms < <({ /usr/bin/time -f '%M %U %S' "$cli" generate --unique --seed 7 "$@" >/dev/null; } 2>&1 |
            awk '{ printf "%d %d\n", $1, ($2 + $3) * 1000 }')
        if [ -z "$best_ms" ] || [ "$ms" -lt "$best_ms" ]; then best_ms=$ms; fi
        if [ "$kib" -gt "$peak" ]; then peak=$kib; fi
    done
    echo "$peak $best_ms"
}

printf '%-62s %10s %8s %10s\n' "generate --unique" "peak KiB" "cpu ms" "ns/number"
most=0
row() {
    local count=$1 peak ms
    shift
    read -r peak ms < <(measure --count "$count" "$@")
    printf '%-62s %10s %8s %10s\n' "--count $count $*" "$peak" "$ms" "$(awk -v m="$ms" -v c="$count" 'BEGIN { printf "%.0f", m * 1e6 / c }')"
    if [ "$peak" -gt "$most" ]; then most=$peak; fi
}
# A million numbers is the most that redraws; one more takes the shuffle.
for options in "--region A --sex 1" "" "--kind resident-old"; do
    # shellcheck disable=SC2086 # the options are words on purpose
    row 1000000 $options
    # shellcheck disable=SC2086
    row 1000001 $options
done
# Half of what exists and one more, the switch before; and every number of a region and sex.
row 5000000 --region A --sex 1
row 5000001 --region A --sex 1
row 10000000 --region A --sex 1
row 260000000
row 260000001
row 520000000 --kind resident-old

awk -v kib="$most" 'BEGIN { printf "most peak memory: %.1f MiB (goal: under 16 MiB): %s\n", kib / 1024, kib < 16384 ? "met" : "NOT met" }'
