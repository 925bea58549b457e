# shellcheck shell=bash
# Sourced by the tests that keep the man page and the bash completion in step with --help.

# The commands that diradez-cli --help lists, one a line, sorted.
help_commands() {
    "$1" --help | sed -n '/^Commands:/,/^$/p' | awk 'NF && $1 != "Commands:" { print $1 }' | sort
}

# The options that diradez-cli COMMAND --help names, one a line, sorted.
help_options() {
    local help
    help=$("$1" "$2" --help)
    grep -o -- '--[a-z][a-z-]*' <<<"$help" | sort -u
}
