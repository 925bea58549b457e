#!/usr/bin/env bash
# Peak memory of check and generate for --threads from 1 to 256, on a file of 10,000,000
# numbers (check) and for as many numbers (generate), in text and in JSON (check with
# --explain): the threads' memory is bounded, so no number of threads may take the run over
# the goal. Not part of scripts/test: memory is measured, never tested.
#
# Goal: every run's peak memory under 64 MiB. Peak memory is the maximum resident set size
# that /usr/bin/time reports.
# Usage: bench/threads_memory.sh
set -euo pipefail
lines=10000000
# shellcheck source=bench/cli_bench.sh
. "$(dirname "${BASH_SOURCE[0]}")/cli_bench.sh" bench-threads-memory
numbers="$work/numbers.txt"
[ -s "$numbers" ] || "$cli" generate --count "$lines" --seed 20240101 >"$numbers"

# "PEAK-KiB WALL-s" of one run of diradez-cli with these arguments, standard input from $input.
measure() {
    local report
    report=$({ /usr/bin/time -f '%M %e' "$cli" "$@" >/dev/null <"${input:-/dev/null}"; } 2>&1)
    echo "$report"
}

printf '%-60s %10s %8s\n' "diradez-cli" "peak KiB" "wall s"
most=0
for threads in 1 4 16 64 256; do
    for run in "check" "check --format json --explain" "generate --count $lines --seed 1" \
        "generate --count $lines --seed 1 --format json"; do
        input=""
        [[ $run == check* ]] && input=$numbers
        # shellcheck disable=SC2086 # the run's words on purpose
        read -r peak wall < <(input=$input measure $run --threads "$threads")
        printf '%-60s %10s %8s\n' "$run --threads $threads" "$peak" "$wall"
        if [ "$peak" -gt "$most" ]; then most=$peak; fi
    done
done

awk -v kib="$most" 'BEGIN { printf "most peak memory: %.1f MiB (goal: under 64 MiB): %s\n", kib / 1024, kib < 65536 ? "met" : "NOT met" }'
