# shellcheck shell=bash
# Sourced by the command line's end-to-end benches. Builds diradez-cli (and any further targets
# named after the work folder's name) in the linux preset, and sets
#   root   the repository, which is also the working folder
#   cli    the diradez-cli measured
#   work   build/NAME, the bench's folder for its input files
# and the helpers time_ms, best_ms (best of $runs, which the bench sets) and ratio.
# Usage: . bench/cli_bench.sh NAME [TARGET...]
# shellcheck disable=SC2034 # root, cli and work are for the bench that sources this
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root" || exit
cmake --preset linux >/dev/null
cmake --build --preset linux --target diradez-cli "${@:2}" >/dev/null
cli="$root/build/linux/cli/diradez-cli"
work="$root/build/$1"
mkdir -p "$work"

# "WALL CPU" in milliseconds of one run of a command, or of a function of the bench: the shell's
# own `time` keyword times it as this shell starts it, with no other shell's start-up counted.
# CPU is the user and system time of the command and its children, which a busy machine
# disturbs less than the wall time. Output goes to /dev/null; standard input comes from $input
# (default /dev/null). The command's exit status does not matter, only its time.
time_ms() {
    local TIMEFORMAT='%3R %3U %3S' times
    times=$({ time "$@" >/dev/null 2>&1 <"${input:-/dev/null}"; } 2>&1) || true
    awk '{ printf "%d %d\n", $1 * 1000, ($2 + $3) * 1000 }' <<<"$times"
}

# Best wall time in milliseconds of a command or function of the bench over $runs runs.
best_ms() {
    local best="" ms _cpu
    for _ in $(seq "$runs"); do
        read -r ms _cpu < <(time_ms "$1")
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    done
    echo "$best"
}

# a / b to two decimals.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
