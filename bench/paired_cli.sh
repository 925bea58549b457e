#!/usr/bin/env bash
# diradez-cli against an older build of itself, in one run: each command of both builds in
# turn, best of RUNS, the speed of this build over the older one's (goal: at least 0.95), and
# whether the two wrote the same bytes. Not part of scripts/test: timings are measured, never
# tested.
#
# The older build is made from the commit named, exported into build/paired-REV and built
# there as this tree is (the linux preset). Commands are the ones both builds know.
# Usage: bench/paired_cli.sh OLD-COMMIT [RUNS]   (default 5 runs)
set -euo pipefail
old_commit=${1:?usage: bench/paired_cli.sh OLD-COMMIT [RUNS]}
runs=${2:-5}
# shellcheck source=bench/cli_bench.sh
. "$(dirname "${BASH_SOURCE[0]}")/cli_bench.sh" bench-cli

# shellcheck source=bench/paired_tree.sh
. "$root/bench/paired_tree.sh"
paired_tree "$old_commit"
(cd "$old_tree" && cmake --preset linux >/dev/null && cmake --build --preset linux --target diradez-cli >/dev/null)
old_cli="$old_tree/build/linux/cli/diradez-cli"

# The file of cli_vs_peers.sh: numbers of every region and sex, every third made wrong.
numbers="$work/numbers.txt"
if [ ! -s "$numbers" ]; then
    "$cli" generate --count 10000000 --seed 20240101 |
        awk 'NR % 3 == 0 { $0 = substr($0, 1, 9) ((substr($0, 10, 1) + 1) % 10) } { print }' >"$numbers"
fi

commands=(
    "check --kind desktop"
    "check --kind any"
    "check --kind any --format csv"
    "check --kind any --format json"
    "check --kind any --threads 1"
    "generate --count 10000000 --seed 1 --region A --sex 1"
    "generate --count 10000000 --seed 1"
    "generate --count 10000000 --seed 1 --format csv"
    "generate --count 10000000 --seed 1 --format json"
    "generate --count 1000000 --seed 1 --unique"
)

# The digest of what one build writes for a command.
digest() {
    # shellcheck disable=SC2086 # the command's words
    { "$1" $2 <"$numbers" || true; } | sha256sum | cut -d' ' -f1
}

printf '%-56s %8s %8s %6s  %s\n' "command" "old ms" "new ms" "speed" "output"
for command in "${commands[@]}"; do
    old_best="" new_best=""
    for _ in $(seq "$runs"); do
        # shellcheck disable=SC2086 # the command's words
        read -r ms _cpu < <(input=$numbers time_ms "$old_cli" $command)
        if [ -z "$old_best" ] || [ "$ms" -lt "$old_best" ]; then old_best=$ms; fi
        # shellcheck disable=SC2086
        read -r ms _cpu < <(input=$numbers time_ms "$cli" $command)
        if [ -z "$new_best" ] || [ "$ms" -lt "$new_best" ]; then new_best=$ms; fi
    done
    same=$([ "$(digest "$old_cli" "$command")" = "$(digest "$cli" "$command")" ] && echo same || echo differs)
    printf '%-56s %8s %8s %6s  %s\n' "$command" "$old_best" "$new_best" "$(ratio "$old_best" "$new_best")" "$same"
done
echo "(speed: the old build's best time over this one's; goal at least 0.95)"
