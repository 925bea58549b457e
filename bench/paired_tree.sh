# shellcheck shell=bash
# Sourced by the paired benches. paired_tree COMMIT sets old_tree to build/paired-REV, the
# commit's files exported there the first time; each bench builds there what it measures, so the
# benches share one export of a commit.
# Usage: . bench/paired_tree.sh; paired_tree COMMIT
paired_tree() {
    local root
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    old_tree="$root/build/paired-$(git -C "$root" rev-parse --short "$1")"
    if [ ! -f "$old_tree/CMakeLists.txt" ]; then
        mkdir -p "$old_tree"
        git -C "$root" archive "$1" | tar -x -C "$old_tree"
    fi
}
