#!/usr/bin/env bash
# In a build with DIRADEZ_EXTRA_ROWS=tests/extra_row/sample_row.inc, the row sample-layout
# reaches every front end of the build with no other edit: check and generate --kind, their
# help, the man page, the bash completion and, when given, the extension's kinds, the npm
# package's types (of a WebAssembly build with the same rows) and the Python package with its types.
# Usage: extra_row_test.sh CLI MAN_PAGE COMPLETION [--extension=BUILD_DIR] [--types=DIRADEZ_D_TS]
#        [--python=PYTHON --python-package=PACKAGE_DIR]
set -euo pipefail
cli=$1 man_page=$2 completion=$3
shift 3
build="" types="" python="" python_package=""
for option in "$@"; do
    case $option in
        --extension=*) build=${option#*=} ;;
        --types=*) types=${option#*=} ;;
        --python=*) python=${option#*=} ;;
        --python-package=*) python_package=${option#*=} ;;
        *) echo "extra_row_test.sh: unknown option $option" >&2; exit 2 ;;
    esac
done
name=sample-layout
status=0
fail() {
    echo "FAIL: $*"
    status=1
}

numbers=$("$cli" generate --kind "$name" --seed 5 --count 3)
[[ $(wc -l <<<"$numbers") -eq 3 ]] || fail "generate --kind $name made no three numbers: $numbers"
while read -r id; do
    [[ $id =~ ^[A-Z][34][0-9]{8}$ ]] || fail "generate --kind $name made $id"
    for kind in "$name" resident any; do
        verdict=$("$cli" check --kind "$kind" "$id")
        [[ $verdict == "$id"$'\t'correct$'\t'"$name" ]] || fail "check --kind $kind $id: $verdict"
    done
    explained=$("$cli" check --kind any --explain --format json "$id")
    grep -q '"position2":"sample certificate"' <<<"$explained" || fail "check --explain $id: $explained"
    verdict=$("$cli" check --kind national "$id") || true
    [[ $verdict == "$id"$'\t'wrong$'\t'"$name" ]] || fail "check --kind national $id: $verdict"
done <<<"$numbers"

for command in check generate; do
    help=$("$cli" "$command" --help)
    grep -q -- "$name" <<<"$help" || fail "$command --help names no $name"
done
man=$(cat "$man_page")
[[ $(grep -c -F -- "${name//-/\\-}" <<<"$man") -ge 2 ]] || fail "the man page names $name for neither check nor generate"
words=$(cat "$completion")
[[ $(grep -c -- "$name" <<<"$words") -ge 2 ]] || fail "the completion offers $name for neither check nor generate"

if [ -n "$types" ]; then
    declared=$(cat "$types")
    # The unions of the kinds a check takes and of the layouts.
    [[ $(grep -c -F -- "'$name'" <<<"$declared") -ge 2 ]] || fail "$types names $name in no union of kinds or layouts"
fi

if [ -n "$python_package" ]; then
    declared=$(cat "$python_package/diradez/__init__.pyi")
    # The literal kinds of check and of generate.
    [[ $(grep -c -F -- "'$name'" <<<"$declared") -ge 2 ]] || fail "the Python stub names $name in no literal kinds"
    id=$(head -n 1 <<<"$numbers")
    answer=$(PYTHONPATH="$python_package" "$python" -c 'import sys, diradez
name, id = sys.argv[1:]
print(diradez.is_valid(id, name), diradez.check(id)["kind"])
print("\n".join(diradez.generate(3, kind=name, seed=5)))' "$name" "$id")
    [[ $answer == "True $name"$'\n'"$numbers" ]] || fail "the Python package answers: $answer"
fi

if [ -n "$build" ]; then
    here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
    id=$(head -n 1 <<<"$numbers")
    answer=$("$here/../../postgres/with-extension" "$build" psql -X -A -t -q -c "CREATE EXTENSION diradez" \
        -c "SELECT diradez_is_valid('$id', '$name'), (diradez_check('$id', 'any')).kind" \
        -c "SELECT id FROM diradez_generate(3, '$name', seed => 5)")
    # Without the lines of the throw-away cluster's making and dropping.
    answer=$(grep -v -E '^(Creating new|Dropping) ' <<<"$answer")
    [[ $answer == "t|$name"$'\n'"$numbers" ]] || fail "the extension answers: $answer"
fi
exit $status
