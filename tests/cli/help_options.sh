# shellcheck shell=bash
# Sourced by the tests that keep the man page and the bash completion in step with --help.

# Options that the man page and the completion describe before the program has them, as
# "COMMAND --option". Once a command's --help lists one, its entry here must go.
documented_ahead=("check --kind" "generate --kind")

# The commands that diradez-cli --help lists, one a line, sorted.
help_commands() {
    "$1" --help | sed -n '/^Commands:/,/^$/p' | awk 'NF && $1 != "Commands:" { print $1 }' | sort
}

# The options that diradez-cli COMMAND --help names (all but --help), one a line, sorted,
# with the ones documented ahead for that command added. Fails when the program has one of
# those.
help_options() {
    local cli=$1 command=$2 options entry
    options=$("$cli" "$command" --help | grep -o -- '--[a-z][a-z-]*' | grep -vx -- --help | sort -u)
    for entry in "${documented_ahead[@]}"; do
        [[ ${entry% *} == "$command" ]] || continue
        if grep -qx -- "${entry#* }" <<<"$options"; then
            echo "'$command --help' lists ${entry#* } now: drop \"$entry\" from documented_ahead in ${BASH_SOURCE[0]}" >&2
            return 1
        fi
        options+=$'\n'"${entry#* }"
    done
    sort <<<"$options"
}
