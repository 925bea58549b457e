#!/usr/bin/env bash
# The man page renders without a warning and without broken words, names the commands that
# diradez-cli --help names, and gives each command the options that its --help names, no more
# and no fewer.
# Usage: man_page_test.sh CLI PAGE (PAGE may be gzipped)
set -euo pipefail
export LC_ALL=C.UTF-8
cli=$1 page=$2
source "$(dirname "${BASH_SOURCE[0]}")/help_options.sh"
status=0

warnings=$(MANWIDTH=80 man --warnings=w -l "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
    printf 'man -l warns (groff -ww):\n%s\n' "$warnings"
    status=1
fi
rendered=$(man -l "$page" 2>/dev/null)
if ! grep -q 'EXIT STATUS' <<<"$rendered"; then
    echo "man -l renders no EXIT STATUS section"
    status=1
fi

# At any width, no word is broken with a hyphen (literal words such as diradez-cli,
# resident-old and option names are never hyphenated) and a size stays with its unit.
for width in 60 72 80; do
    rendered=$(MANWIDTH=$width man -l "$page" 2>/dev/null)
    broken=$(grep -n -- '[[:alnum:]][-‐]$' <<<"$rendered" || true)
    if [ -n "$broken" ]; then
        printf 'at %s columns the man page breaks words at line ends:\n%s\n' "$width" "$broken"
        status=1
    fi
    if awk 'previous ~ /[0-9]$/ && $1 ~ /^[KMG]iB/ { found = 1 } { previous = $0 } END { exit !found }' <<<"$rendered"; then
        echo "at $width columns the man page parts a size from its unit"
        status=1
    fi
done

# "COMMAND --option" for every option tag (.TP) under each command (.SS) of COMMANDS.
page_options=$(gzip -cdf "$page" | awk '
    /^\.SH/ { commands = ($2 == "COMMANDS"); command = ""; next }
    commands && /^\.SS/ { command = $2; print command; next }
    /^\.TP/ { tag = 1; next }
    tag && command != "" {
        gsub(/\\-/, "-")
        while (match($0, /--[a-z][a-z-]*/)) { print command, substr($0, RSTART, RLENGTH); $0 = substr($0, RSTART + RLENGTH) }
    }
    { tag = 0 }')

compare() {
    local what=$1 expected=$2 actual=$3
    if [ "$expected" != "$actual" ]; then
        printf '%s differ:\n%s\n' "$what" "$(diff <(echo "$expected") <(echo "$actual") | grep '^[<>]')"
        echo "(< from --help, > from the man page)"
        status=1
    fi
}

commands=$(help_commands "$cli")
compare "commands" "$commands" "$(awk 'NF == 1' <<<"$page_options" | sort)"
for command in $commands; do
    compare "options of $command" "$(help_options "$cli" "$command")" \
        "$(awk -v c="$command" '$1 == c && NF == 2 { print $2 }' <<<"$page_options" | sort)"
done
exit $status
