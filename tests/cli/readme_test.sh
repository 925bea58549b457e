#!/usr/bin/env bash
# The read-me's synopsis of diradez-cli gives each command the options that its --help names
# (--help aside, which has a line of its own), and an option's values, where it spells them
# (--kind a|b), are the words the program takes for it, no more and no fewer.
# Usage: readme_test.sh CLI README
set -euo pipefail
export LC_ALL=C.UTF-8
cli=$1 readme=$2
source "$(dirname "${BASH_SOURCE[0]}")/help_options.sh"
status=0

# The synopsis: the first code block after the command line's heading.
synopsis=$(awk '/^## Command line: diradez-cli/ { section = 1 }
    section && /^```/ { if (inside) exit; inside = 1; next }
    inside' "$readme")

compare() {
    local what=$1 expected=$2 actual=$3
    if [ "$expected" != "$actual" ]; then
        printf '%s differ:\n%s\n' "$what" "$(diff <(echo "$expected") <(echo "$actual") | grep '^[<>]')"
        echo "(< from diradez-cli, > from the read-me)"
        status=1
    fi
}

for command in $(help_commands "$cli"); do
    # The command's lines: its own and those indented under it.
    lines=$(awk -v c="$command" '$1 == "diradez-cli" { mine = ($2 == c) } mine' <<<"$synopsis")
    if [ -z "$lines" ]; then
        echo "the read-me's synopsis has no line for $command"
        status=1
        continue
    fi
    compare "options of $command" "$(help_options "$cli" "$command" | grep -vx -- --help)" \
        "$(grep -o -- '--[a-z][a-z-]*' <<<"$lines" | sort -u)"
    for spelled in $(grep -o -- '--[a-z][a-z-]* [a-z][a-z|-]*|[a-z|-]*' <<<"$lines" | tr ' ' '='); do
        option=${spelled%%=*}
        # A value no option takes makes the program list every word it does take.
        refusal=$("$cli" "$command" "$option" '?' 2>&1 </dev/null || true)
        taken=$(sed -n "s/^diradez-cli: $option: '?' is not one of //p" <<<"$refusal" | tr -d ' ' | tr ',' '\n' | sort)
        compare "values of $command $option" "$taken" "$(tr '|' '\n' <<<"${spelled#*=}" | sort)"
    done
done
if ! grep -q -- '--help \[COMMAND\]' <<<"$synopsis"; then
    echo "the read-me's synopsis does not show --help [COMMAND]"
    status=1
fi
exit $status
