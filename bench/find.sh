#!/usr/bin/env bash
# find and mask over a large text file against ripgrep's count of the pattern people use for
# Taiwan IDs today, in one run: speed, what each counts, and peak memory. Not part of
# scripts/test: timings are measured, never tested.
#
# The file is log lines (timestamps, words, hexadecimal ids, Chinese text) with a few valid
# identifiers per thousand lines and many more texts of the same shape whose check digit is
# wrong, which the pattern takes too. Every figure is the wall time of the command itself, as
# this shell starts it under its `time` keyword (best of RUNS); memory is the maximum resident
# set size from /usr/bin/time.
# Usage: bench/find.sh [MIB] [RUNS]   (default 1000 MiB, 3 runs)
set -euo pipefail
mib=${1:-1000}
runs=${2:-3}
# shellcheck source=bench/cli_bench.sh
. "$(dirname "${BASH_SOURCE[0]}")/cli_bench.sh" bench-find
"$root/scripts/setup" ripgrep

# A block of about 8 MiB, repeated to the size asked: the identifiers repeat, which changes
# nothing of what is measured.
block="$work/block.txt"
text="$work/text-$mib.txt"
if [ ! -s "$text" ]; then
    python3 - "$block" <<'PY'
import random, sys
random.seed(1)
letters = "ABCDEFGHJKLMNPQRSTUVXYWZIO"
codes = dict(zip(letters, range(10, 36)))
def valid(letter, digits):
    c = codes[letter]
    total = c // 10 + 9 * (c % 10) + sum(int(d) * w for d, w in zip(digits, [8, 7, 6, 5, 4, 3, 2, 1]))
    return f"{letter}{digits}{(10 - total % 10) % 10}"
words = ["GET", "POST", "/api/v1/orders", "user", "session", "ok", "timeout", "retry", "會員", "訂單", "付款完成"]
with open(sys.argv[1], "w", encoding="utf-8") as out:
    size = 0
    line = 0
    while size < 8 << 20:
        line += 1
        parts = [f"2026-12-{1 + line % 28:02d}T10:{line % 60:02d}:{(line * 7) % 60:02d}Z",
                 random.choice(words), f"id={random.getrandbits(48):012x}", random.choice(words)]
        number = valid(random.choice(letters), f"{random.choice('12')}{random.randrange(10**7):07d}")
        if line % 300 == 0:
            parts.append(f"身分證{number}號")        # a valid one, a few per thousand lines
        elif line % 3 == 0:
            wrong = number[:-1] + str((int(number[-1]) + 1) % 10)
            parts.append(f"ref {wrong}")           # the pattern's shape, wrong check digit
        text = " ".join(parts) + "\n"
        out.write(text)
        size += len(text.encode())
PY
    block_size=$(stat -c %s "$block")
    blocks=$(( ((mib << 20) + block_size - 1) / block_size ))
    for _ in $(seq "$blocks"); do cat "$block"; done >"$text"
fi
echo "== $(du -m "$text" | cut -f1) MiB, $(wc -l <"$text") lines, $(nproc) cores"

pattern='\b[A-Z][12][0-9]{8}\b'
rg_count() { rg -c "$pattern" "$text"; }
rg_count_1() { rg -j1 -c "$pattern" "$text"; }
find_count() { "$cli" find --count --threads 1 "$text"; }
find_count_threads() { "$cli" find --count "$text"; }
find_rows() { "$cli" find --threads 1 "$text"; }
find_rows_threads() { "$cli" find "$text"; }
mask_stars() { "$cli" mask "$text"; }


declare -A ms
for name in rg_count rg_count_1 find_count find_count_threads find_rows find_rows_threads mask_stars; do
    ms[$name]=$(best_ms "$name")
done
printf '%-60s %7s ms\n' \
    "rg -c '$pattern' (its own threads)" "${ms[rg_count]}" \
    "rg -j1 -c '$pattern'" "${ms[rg_count_1]}" \
    "diradez-cli find --count --threads 1" "${ms[find_count]}" \
    "diradez-cli find --count (default threads)" "${ms[find_count_threads]}" \
    "diradez-cli find --threads 1 (a row per identifier)" "${ms[find_rows]}" \
    "diradez-cli find (a row per identifier, default threads)" "${ms[find_rows_threads]}" \
    "diradez-cli mask (stars)" "${ms[mask_stars]}"

echo
echo "== what each counts"
rg_lines=$(rg -c "$pattern" "$text")
found=$("$cli" find --count "$text" | sed 's/.*://')
# Every text the pattern takes, judged: those that are no valid number are false positives.
rg_matches="$work/rg-matches.txt"
rg -o "$pattern" "$text" >"$rg_matches"
# check exits 1 when a text is wrong: only its verdicts matter here.
"$cli" check --kind any <"$rg_matches" >"$work/rg-verdicts.txt" || true
rg_wrong=$(awk -F '\t' '$2 != "correct"' "$work/rg-verdicts.txt" | wc -l)
"$cli" find --format csv "$text" | awk -F, 'NR > 1 { print $5 }' >"$work/found.txt"
"$cli" check --kind any <"$work/found.txt" >"$work/found-verdicts.txt" || true
find_wrong=$(awk -F '\t' '$2 != "correct"' "$work/found-verdicts.txt" | wc -l)
printf '%-60s %10s\n' "rg: lines matched" "$rg_lines" "rg: matches that are no valid number" "$rg_wrong" \
    "find: identifiers found" "$found" "find: found that are no valid number" "$find_wrong"

echo
echo "== peak memory (max RSS, KiB)"
for command in "find --count" "find" "find --threads 64" "mask"; do
    # shellcheck disable=SC2086 # the command's words
    kib=$( { /usr/bin/time -f %M "$cli" $command "$text" >/dev/null; } 2>&1 | tail -n 1)
    printf '%-60s %7s KiB\n' "diradez-cli $command" "$kib"
done

echo
echo "== ratios [goal]"
printf '%-60s %7s [>= 1]\n' "find --count --threads 1 speed / rg -j1 -c speed" "$(ratio "${ms[rg_count_1]}" "${ms[find_count]}")"
printf '%-60s %7s [>= 1]\n' "find --count speed / rg -c speed" "$(ratio "${ms[rg_count]}" "${ms[find_count_threads]}")"
printf '%-60s %7s\n' "find speed, default threads / --threads 1" "$(ratio "${ms[find_rows]}" "${ms[find_rows_threads]}")"
printf '%-60s %7s [< 1.5]\n' "mask time / find time" "$(ratio "${ms[mask_stars]}" "${ms[find_rows]}")"
