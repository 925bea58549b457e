#!/usr/bin/env bash
# End-to-end speed and peak memory of diradez-cli against the cost of only moving the same
# bytes, and the in-process bulk check against the npm validators' in-process loops, in one
# run. Not part of scripts/test: timings are measured, never tested.
#
# Every end-to-end figure is the wall time of the commands themselves, forked and executed by
# this shell under its `time` keyword: no shell start-up is counted in any of them, so the
# ratios compare like with like. Each command runs RUNS times (default 5) and its best counts.
# Peak memory is the maximum resident set size that /usr/bin/time reports.
#
# Needs node and npm for the validators, installed from the pinned package.json and
# package-lock.json beside this script.
# Usage: bench/cli_vs_peers.sh [RUNS]
set -euo pipefail
runs=${1:-5}
lines=10000000
node_lines=1000000
# shellcheck source=bench/cli_bench.sh
. "$(dirname "${BASH_SOURCE[0]}")/cli_bench.sh" bench-cli rules_bench

# Numbers of every region and sex; every third has its check digit changed, so both verdicts
# come up.
numbers="$work/numbers.txt"
if [ ! -s "$numbers" ]; then
    "$cli" generate --count "$lines" --seed 20240101 |
        awk 'NR % 3 == 0 { $0 = substr($0, 1, 9) ((substr($0, 10, 1) + 1) % 10) } { print }' >"$numbers"
fi
long_line="$work/long-line.txt"
if [ ! -s "$long_line" ]; then
    { printf A; head -c 100000000 /dev/zero | tr '\0' 'x'; echo; } >"$long_line"
fi

# The commands measured, each a function so that `time` runs it in this shell.
generate_one() { "$cli" generate --count "$lines" --seed 1 --region A --sex 1 >/dev/null; }
generate_any() { "$cli" generate --count "$lines" --seed 1 >/dev/null; }
# yes always ends by SIGPIPE once head has its lines: the pipeline's status is 141 every time,
# never read, and this function's own status is always 0.
yes_head() { yes A123456789 | head -n "$lines" >/dev/null || true; }  # pipe-ok: the pipeline is what is timed
# check exits 1 for this file (it holds wrong numbers); only its time matters.
check_text() { "$cli" check <"$numbers" >/dev/null || true; }
check_csv() { "$cli" check --format csv <"$numbers" >/dev/null || true; }
check_json() { "$cli" check --format json <"$numbers" >/dev/null || true; }
check_pipe() { cat "$numbers" | "$cli" check >/dev/null || true; }
wc_lines() { wc -l <"$numbers" >/dev/null; }
cat_pipe() { cat "$numbers" | wc -l >/dev/null; }
unique_all() { "$cli" generate --unique --region A --sex any --count 20000000 --seed 1 >/dev/null; }
plain_all() { "$cli" generate --region A --sex any --count 20000000 --seed 1 >/dev/null; }

verdict() { awk -v r="$1" -v goal="$2" -v sense="$3" \
    'BEGIN { ok = sense == "min" ? r >= goal : r < goal; print ok ? "met" : "NOT met" }'; }

echo "== end to end, best of $runs runs (ms), $(nproc) cores"
declare -A ms
for name in generate_one generate_any yes_head check_text check_csv check_json check_pipe wc_lines cat_pipe \
    unique_all plain_all; do
    ms[$name]=$(best_ms "$name")
done
printf '%-66s %6s ms\n' \
    "diradez-cli generate --count $lines --region A --sex 1" "${ms[generate_one]}" \
    "diradez-cli generate --count $lines (any region and sex)" "${ms[generate_any]}" \
    "yes A123456789, its first $lines lines" "${ms[yes_head]}" \
    "diradez-cli check < file ($lines lines)" "${ms[check_text]}" \
    "diradez-cli check --format csv < file" "${ms[check_csv]}" \
    "diradez-cli check --format json < file" "${ms[check_json]}" \
    "cat file | diradez-cli check (the streaming path)" "${ms[check_pipe]}" \
    "wc -l < file" "${ms[wc_lines]}" \
    "cat file | wc -l" "${ms[cat_pipe]}" \
    "diradez-cli generate --unique --region A --sex any --count 20000000" "${ms[unique_all]}" \
    "diradez-cli generate --region A --sex any --count 20000000" "${ms[plain_all]}"

echo
echo "== peak memory (max RSS, KiB)"
declare -A peak
for input in numbers long-line; do
    for format in text json; do
        file="$work/$input.txt"
        kib=$( { /usr/bin/time -f %M "$cli" check --format "$format" <"$file" >/dev/null || true; } 2>&1 | tail -n 1)
        peak[$input-$format]=$kib
        printf '%-66s %6s KiB\n' "check --format $format < $input.txt" "$kib"
        kib=$( { cat "$file" | /usr/bin/time -f %M "$cli" check --format "$format" >/dev/null || true; } 2>&1 | tail -n 1)
        peak[$input-$format-pipe]=$kib
        printf '%-66s %6s KiB\n' "cat $input.txt | check --format $format" "$kib"
    done
done
most_kib=$(printf '%s\n' "${peak[@]}" | sort -n | tail -n 1)

echo
echo "== in-process, ns per number"
bulk_check_ns=$("$root/build/linux/bench/rules_bench" --benchmark_filter='^bulkCheck$' --benchmark_min_time=0.5 \
    --benchmark_format=csv 2>/dev/null | awk -F, '$1 == "\"bulkCheck\"" { printf "%.2f", $3 }')
printf '%-66s %6s ns\n' "BulkChecker::check (Google Benchmark)" "$bulk_check_ns"
npm ci --prefix "$root/bench" --no-audit --no-fund --silent
node_results=$(node "$root/bench/node_validators.mjs" "$numbers" "$node_lines")
printf '%s\n' "$node_results" | awk -F '\t' '{ printf "%-66s %6s ns  (%s accepted)\n", $1, $2, $3 }'
fastest_ns=$(printf '%s\n' "$node_results" | awk -F '\t' 'NR == 1 || $2 < min { min = $2 } END { print min }')
echo "(Node $(node --version), first $node_lines lines of the file, in one process after a warm-up)"

echo
echo "== ratios [goal]"
# A ratio against its goal: label, numerator, denominator, goal, min (at least) or max (below).
goal() {
    local r
    r=$(ratio "$2" "$3")
    printf '%-46s %6s  [%s %s] %s\n' "$1" "$r" "$([ "$5" = min ] && echo '>=' || echo '<')" "$4" "$(verdict "$r" "$4" "$5")"
}
goal "check text speed / wc -l speed:" "${ms[wc_lines]}" "${ms[check_text]}" 0.5 min
goal "check csv speed / check text speed:" "${ms[check_text]}" "${ms[check_csv]}" 0.5 min
goal "check json speed / check text speed:" "${ms[check_text]}" "${ms[check_json]}" 0.5 min
goal "in-process: fastest npm ns / BulkChecker ns:" "$fastest_ns" "$bulk_check_ns" 50 min
goal "generate speed / speed of yes cut to as many lines:" "${ms[yes_head]}" "${ms[generate_one]}" 1.0 min
goal "generate --unique time / without --unique:" "${ms[unique_all]}" "${ms[plain_all]}" 4 max
goal "peak memory of check, MiB (most of above):" "$most_kib" 1024 16 max
