#!/usr/bin/env bash
# scripts/check-pipelines names exactly the lines of the fixture marked to be named (each
# form of a reader that stops early, inside $(...) and over two lines too) and no other, then
# finds no such line in the scripts that git tracks.
# Usage: check_pipelines_test.sh SOURCE_DIR
set -euo pipefail
source=$1
check=$source/scripts/check-pipelines
fixture=$source/tests/scripts/pipelines.fixture
status=0

expected=$(awk '/# (flagged|pipe-ok:)$/ { print NR }' "$fixture")
if output=$("$check" "$fixture"); then
    echo "check-pipelines passed the fixture, which holds pipelines it must name"
    status=1
fi
named=$(sed -n 's/^[^:]*:\([0-9]*\): .*/\1/p' <<<"$output")
if [ "$named" != "$expected" ]; then
    printf 'on the fixture, lines named differ (< expected, > named):\n%s\n' \
        "$(diff <(echo "$expected") <(echo "$named") | grep '^[<>]' || true)"
    status=1
fi

if ! output=$(cd "$source" && "$check"); then
    printf 'tracked scripts:\n%s\n' "$output"
    status=1
fi
exit $status
