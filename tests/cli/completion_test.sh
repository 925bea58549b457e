#!/usr/bin/env bash
# bash-completion finds the completion of diradez-cli in a data directory and loads it; it
# completes commands, each command's options (those that its --help names) and
# the fixed values of options.
# Usage: completion_test.sh CLI DATA_DIR (the completion is DATA_DIR/bash-completion/completions/diradez-cli)
set -euo pipefail
export LC_ALL=C
cli=$1 data_dir=$2
source "$(dirname "${BASH_SOURCE[0]}")/help_options.sh"
source /usr/share/bash-completion/bash_completion
status=0

XDG_DATA_DIRS=$data_dir __load_completion diradez-cli || true
function=$( (complete -p diradez-cli 2>/dev/null || true) | sed -n 's/.*-F \([^ ]*\) .*/\1/p')
if [ -z "$function" ]; then
    echo "bash-completion loads no completion for diradez-cli from $data_dir"
    exit 1
fi

# The completions, sorted and on one line, of the words given, the last being the one under
# the cursor.
complete_words() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    "$function" diradez-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort | xargs
}

expect() {
    local expected=$1 actual
    shift
    actual=$(complete_words "$@")
    if [ "$actual" != "$expected" ]; then
        echo "completing '$*': expected '$expected', got '$actual'"
        status=1
    fi
}

expect "generate" diradez-cli ge
expect "check find generate mask regions" diradez-cli ""
expect "--help --version" diradez-cli --
expect "csv json text" diradez-cli generate --format ""
expect "csv" diradez-cli check --format = c
expect "csv json text" diradez-cli regions --format =
expect "any business-number business-number-legacy citizen-certificate desktop donation-code mobile-barcode national resident resident-new resident-old" diradez-cli check --kind ""
expect "resident resident-new resident-old" diradez-cli check --kind res
expect "resident-new resident-old" diradez-cli generate --kind resident-
expect "female" diradez-cli generate --count 5 --sex f
expect "$(echo {A..Z} any | xargs -n1 | sort | xargs)" diradez-cli generate --region ""
# A region letter typed in either case is that region, never the start of any.
expect "A" diradez-cli generate --region a
expect "A" diradez-cli generate --region A
expect "B" diradez-cli generate --region b
expect "any" diradez-cli generate --region an
expect "any" diradez-cli generate --region = AN
expect "" diradez-cli generate --region x1
# regions takes no --sex, so its value completes to nothing.
expect "" diradez-cli regions --sex ""
expect "" diradez-cli generate --count ""
expect "" diradez-cli check -- --
for command in $(help_commands "$cli"); do
    expect "$(help_options "$cli" "$command" | xargs)" diradez-cli "$command" --
done
exit $status
