#!/usr/bin/env bash
# Speed of the layouts in use today against the desktop paths, and of business numbers against
# persons' numbers, end to end, in one run. Not part of scripts/test: timings are measured,
# never tested.
#
#   check --kind any  vs  check --kind desktop           on the same 10,000,000-line files
#   generate --kind resident-old  vs  --kind national   10,000,000 numbers to /dev/null
#   check --kind business-number  vs  check --kind any  10,000,000 texts each
#   generate --kind business-number  vs  --kind national
#
# Goal: each ratio (speed of the first / speed of the second) at least 0.8; for business
# numbers, checking at least 1.0 (as fast per text) and generating at least 0.67 (within 1.5x
# of national numbers). Each command runs
# RUNS times (default 5), alternating with the one it is compared with, and its best time
# counts: the processor time of the process (user + system), which a machine shared with other
# work disturbs less than the wall time printed beside it.
# Usage: bench/layouts.sh [RUNS]
set -euo pipefail
runs=${1:-5}
lines=10000000
# shellcheck source=bench/cli_bench.sh
. "$(dirname "${BASH_SOURCE[0]}")/cli_bench.sh" bench-layouts

# Best times of two commands over $runs alternating runs: "first-cpu second-cpu first-wall
# second-wall" in ms. Arguments: input file (or ""), then the two commands as strings of words,
# then the second's input file when it has one of its own.
compare() {
    local input=$1 first=$2 second=$3 second_input=${4:-$1} a b wa wb best_a="" best_b="" wall_a="" wall_b=""
    for _ in $(seq "$runs"); do
        # shellcheck disable=SC2086 # the commands are words on purpose
        read -r wa a < <(input=$input time_ms $first)
        # shellcheck disable=SC2086
        read -r wb b < <(input=$second_input time_ms $second)
        if [ -z "$best_a" ] || [ "$a" -lt "$best_a" ]; then best_a=$a; fi
        if [ -z "$best_b" ] || [ "$b" -lt "$best_b" ]; then best_b=$b; fi
        if [ -z "$wall_a" ] || [ "$wa" -lt "$wall_a" ]; then wall_a=$wa; fi
        if [ -z "$wall_b" ] || [ "$wb" -lt "$wall_b" ]; then wall_b=$wb; fi
    done
    echo "$best_a $best_b $wall_a $wall_b"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b / a }'; }

# One line of the table: label, then what compare printed.
report() {
    local label=$1 a=$2 b=$3 wa=$4 wb=$5
    printf '%-56s %6s %6s %5s   %6s %6s %5s\n' "$label" "$a" "$b" "$(ratio "$a" "$b")" "$wa" "$wb" "$(ratio "$wa" "$wb")"
}

# National numbers of every region and sex, every third with its check digit changed (the file
# of cli_vs_peers.sh); and the same mixed with the two resident layouts, a third each.
numbers="$work/national.txt"
mixed="$work/mixed.txt"
if [ ! -s "$numbers" ] || [ ! -s "$mixed" ]; then
    spoil='NR % 3 == 0 { $0 = substr($0, 1, 9) ((substr($0, 10, 1) + 1) % 10) } { print }'
    "$cli" generate --count "$lines" --seed 20240101 | awk "$spoil" >"$numbers"
    third=$((lines / 3))
    {
        "$cli" generate --count "$third" --seed 1
        "$cli" generate --kind resident-new --count "$third" --seed 2
        "$cli" generate --kind resident-old --count $((lines - 2 * third)) --seed 3
    } | awk "$spoil" >"$mixed"
fi

printf '%-56s %20s   %20s\n' "" "processor ms, ratio" "wall ms, ratio"
for input in "$numbers" "$mixed"; do
    # shellcheck disable=SC2046 # compare prints four numbers
    report "check --kind any vs desktop, $(basename "$input")" \
        $(compare "$input" "$cli check --kind any" "$cli check --kind desktop")
    # shellcheck disable=SC2046
    report "  the same in json" \
        $(compare "$input" "$cli check --kind any --format json" "$cli check --kind desktop --format json")
done
for region in "" "--region A --sex 1"; do
    # shellcheck disable=SC2046
    report "generate --kind resident-old vs national ${region:-(any)}" \
        $(compare "" "$cli generate --kind resident-old --count $lines --seed 1 $region" \
            "$cli generate --kind national --count $lines --seed 1 $region")
done
# Business numbers by the current rule, every third with its last digit changed.
business="$work/business.txt"
if [ ! -s "$business" ]; then
    "$cli" generate --kind business-number --count "$lines" --seed 20230401 |
        awk 'NR % 3 == 0 { $0 = substr($0, 1, 7) ((substr($0, 8, 1) + 1) % 10) } { print }' >"$business"
fi
# shellcheck disable=SC2046
report "check --kind business-number vs any (mixed)" \
    $(compare "$business" "$cli check --kind business-number" "$cli check --kind any" "$mixed")
# shellcheck disable=SC2046
report "generate --kind business-number vs national (any)" \
    $(compare "" "$cli generate --kind business-number --count $lines --seed 1" \
        "$cli generate --kind national --count $lines --seed 1")
echo "(ratio: speed of the first over speed of the second; goal >= 0.80)"
