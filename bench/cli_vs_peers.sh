#!/usr/bin/env bash
# End-to-end speed of diradez-cli against the cost of only moving the same bytes, and against
# the npm validators, in one run. Not part of scripts/test: timings are measured, never tested.
#
#   generate --count 10000000 to /dev/null  vs  yes A123456789 | head -n 10000000
#   check over a 10,000,000-line file       vs  wc -l on the same file
#   check per number                        vs  the npm validators on the first 1,000,000 lines
#
# Each command runs RUNS times (default 5) and its best time counts. Needs node and npm for the
# validators, installed from the pinned package.json and package-lock.json beside this script.
# Usage: bench/cli_vs_peers.sh [RUNS]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-5}
lines=10000000
node_lines=1000000

cd "$root"
cmake --preset linux >/dev/null
cmake --build --preset linux >/dev/null
cli="$root/build/linux/cli/diradez-cli"
work="$root/build/bench-cli"
mkdir -p "$work"

# Best wall time in milliseconds of a shell command, over $runs runs.
best_ms() {
    local best="" start end ms
    for _ in $(seq "$runs"); do
        start=$(date +%s%N)
        bash -c "$1" >/dev/null
        end=$(date +%s%N)
        ms=$(( (end - start) / 1000000 ))
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    done
    echo "$best"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# Numbers of every region and sex; every third has its check digit changed, so both verdicts
# come up.
numbers="$work/numbers.txt"
if [ ! -s "$numbers" ]; then
    "$cli" generate --count "$lines" --seed 20240101 |
        awk 'NR % 3 == 0 { $0 = substr($0, 1, 9) ((substr($0, 10, 1) + 1) % 10) } { print }' >"$numbers"
fi

echo "== in-process (Google Benchmark)"
in_process=$("$root/build/linux/bench/rules_bench" --benchmark_min_time=0.2 2>/dev/null)
printf '%s\n' "$in_process"
bulk_check_ns=$(printf '%s\n' "$in_process" | awk '$1 == "bulkCheck" { print $2 }')

echo
echo "== end to end, best of $runs runs"
gen_ms=$(best_ms "'$cli' generate --count $lines --seed 1 --region A --sex 1 >/dev/null")
gen_any_ms=$(best_ms "'$cli' generate --count $lines --seed 1 >/dev/null")
yes_ms=$(best_ms "yes A123456789 | head -n $lines >/dev/null")
check_ms=$(best_ms "'$cli' check <'$numbers' >/dev/null")
wc_ms=$(best_ms "wc -l <'$numbers' >/dev/null")
printf '%-58s %6s ms\n' "diradez-cli generate --count $lines --region A --sex 1" "$gen_ms" \
    "diradez-cli generate --count $lines (any region and sex)" "$gen_any_ms" \
    "yes A123456789 | head -n $lines" "$yes_ms" \
    "diradez-cli check (file of $lines lines)" "$check_ms" \
    "wc -l (the same file)" "$wc_ms"

if command -v /usr/bin/time >/dev/null; then
    echo
    echo "== peak memory of check (kB)"
    head -n 1000 "$numbers" >"$work/small.txt"
    { printf A; head -c 100000000 /dev/zero | tr '\0' 'x'; echo; } >"$work/long-line.txt"
    for input in small.txt numbers.txt long-line.txt; do
        # check exits 1 for these inputs (they hold wrong numbers); only its peak memory matters.
        kb=$( { /usr/bin/time -f %M "$cli" check <"$work/$input" >/dev/null || true; } 2>&1 | tail -n 1)
        printf '%-58s %6s kB\n' "check < $input" "$kb"
    done
fi

echo
echo "== npm validators in Node $(node --version), first $node_lines lines, ns per number"
npm ci --prefix "$root/bench" --no-audit --no-fund --silent
node_results=$(node "$root/bench/node_validators.mjs" "$numbers" "$node_lines")
printf '%s\n' "$node_results" | awk -F '\t' '{ printf "%-58s %6s ns  (%s accepted)\n", $1, $2, $3 }'
fastest_ns=$(printf '%s\n' "$node_results" | awk -F '\t' 'NR == 1 || $2 < min { min = $2 } END { print min }')
check_ns=$(awk -v ms="$check_ms" -v n="$lines" 'BEGIN { printf "%.2f", ms * 1e6 / n }')

echo
echo "== ratios (goal in brackets)"
echo "check vs fastest npm validator, per number:  $(ratio "$fastest_ns" "$check_ns")x faster  [>= 50]  ($check_ns ns end to end vs $fastest_ns ns)"
echo "  the same, in-process (BulkChecker):         $(ratio "$fastest_ns" "$bulk_check_ns")x faster  ($bulk_check_ns ns vs $fastest_ns ns)"
echo "check speed / wc -l speed:                   $(ratio "$wc_ms" "$check_ms")  [>= 0.5]"
echo "generate speed / yes | head speed:           $(ratio "$yes_ms" "$gen_ms")  [>= 0.5]"
echo "generate (any region and sex) / yes | head:  $(ratio "$yes_ms" "$gen_any_ms")"
