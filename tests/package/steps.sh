# shellcheck shell=bash
# Sourced by the package tests: fail records a failed check and goes on (the test ends with
# exit $status); step runs a step quietly and, when it fails, shows its output and stops.
status=0
fail() {
    echo "$*"
    status=1
}
step() {
    local what=$1 output
    shift
    if ! output=$("$@" 2>&1); then
        printf '%s failed:\n%s\n' "$what" "$output"
        exit 1
    fi
}
