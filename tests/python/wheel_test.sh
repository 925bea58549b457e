#!/usr/bin/env bash
# The Python package as a user meets it: the wheel and the sdist that the release makes
# (scripts/python-dist: `/usr/bin/python3 -m build --no-isolation` from the tree), each the same
# bytes when made again (the sdist at another time, the wheel from the sdist at another path),
# and the wheel installed with pip, offline, into a fresh venv that passes the package's tests.
# Usage: wheel_test.sh SOURCE_DIR WORK_DIR PYTHON DIRADEZ_CLI
set -euo pipefail
source_dir=$1 work=$2 python=$3
export DIRADEZ_CLI=$4
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct)}
# Neither the build tree's package nor another Python's settings may stand in for the wheel's.
unset PYTHONPATH PYTHONHOME
dist=$source_dir/scripts/python-dist

rm -rf "$work"
mkdir -p "$work"
"$dist" "$python" "$source_dir" "$work/first"
sdist=$(cd "$work/first" && echo diradez-*.tar.gz)
wheel=$(cd "$work/first" && echo diradez-*.whl)

# The sdist carries every source its wheel is built from: the second wheel is built from it alone.
sleep 1
"$dist" "$python" "$source_dir" "$work/second" --sdist
mkdir "$work/elsewhere"
tar -xzf "$work/first/$sdist" -C "$work/elsewhere"
"$dist" "$python" "$work/elsewhere/${sdist%.tar.gz}" "$work/second" --wheel
for artefact in "$sdist" "$wheel"; do
    if ! cmp "$work/first/$artefact" "$work/second/$artefact"; then
        echo "$artefact differs when built again" >&2
        exit 1
    fi
done
unzip -q "$work/first/$wheel" '*.so' -d "$work/unpacked"
if grep -raqF -e "$work" -e build-via-sdist "$work/unpacked"; then
    echo "the module holds its build path" >&2
    exit 1
fi

"$python" -m venv --system-site-packages "$work/venv"
"$work/venv/bin/python" -m pip install --quiet --no-index "$work/first/$wheel"
cd "$work"
"$work/venv/bin/python" -c 'import diradez, sys; assert diradez.__file__.startswith(sys.prefix), diradez.__file__'
"$work/venv/bin/python" -m pytest -q -p no:cacheprovider "$source_dir/tests/python"
