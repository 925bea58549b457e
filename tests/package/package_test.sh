#!/usr/bin/env bash
# The Debian packages as a user gets them: built as the release builds them (the deb preset, in
# DEB_BUILD_DIR), then cpack; the same from a copy of the sources at another path gives the
# same bytes. Each package: lintian finds no error or warning; apt would take it; dpkg-deb
# shows the right metadata and files, owned by root. diradez-cli, unpacked into a scratch
# root, runs, bash-completion loads its completion and its man page renders cleanly and
# matches --help; laid over /usr (see installed_library_test.sh), a program builds against its
# library through pkg-config and through find_package by /lib and by /usr/lib, and a shared
# library links the static library in. The PostgreSQL extension and the Python module are
# linked hardened; the Python package, unpacked, is imported by Debian's python3 and answers
# as the tool does.
# Usage: package_test.sh DEB_BUILD_DIR SOURCE_DIR WORK_DIR VERSION CXX_COMPILER GENERATOR
set -euo pipefail
build=$1 source=$2 work=$3 version=$4 cxx=$5 generator=$6
export LC_ALL=C.UTF-8
. "$source/tests/package/steps.sh"
# Both builds date their files from the commit, which the copy has no history to tell.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$source" log -1 --format=%ct)}
export SOURCE_DATE_EPOCH

# Builds the deb preset of sources $1 in $2 and makes its packages in $3.
build_packages() {
    step "configuring the deb preset in $2" cmake -S "$1" -B "$2" --preset deb
    step "building the deb preset in $2" cmake --build "$2"
    step "cpack in $2" cpack --config "$2/CPackConfig.cmake" -B "$3"
}
rm -rf "$work"
mkdir -p "$work"
build_packages "$source" "$build" "$work/cpack"

# The same sources at a path of another length, built as far below them: the files git has or
# would add, with their times, so that a later run rebuilds only what changed.
elsewhere_build=$(dirname "$build")/elsewhere
copy=$elsewhere_build/the-same-sources
mkdir -p "$copy"
files=$(git -C "$source" ls-files --cached --others --exclude-standard)
(cd "$source" && tar --ignore-failed-read -cf - -T - <<<"$files" 2>/dev/null) | tar -C "$copy" -xf -
build_packages "$copy" "$copy/${build#"$source"/}" "$work/cpack-elsewhere"

arch=$(dpkg --print-architecture)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
pg_major=$(pg_config --version | sed 's/^PostgreSQL \([0-9]*\).*/\1/')
cli_deb=$work/cpack/diradez-cli_${version}_$arch.deb
pg_deb=$work/cpack/postgresql-$pg_major-diradez_${version}_$arch.deb
py_deb=$work/cpack/python3-diradez_${version}_$arch.deb
for deb in "$cli_deb" "$pg_deb" "$py_deb"; do
    [ -f "$deb" ] || { echo "no package $deb; cpack made: $(ls "$work/cpack")"; exit 1; }
done

maintainer_form='^[^<]+ <[^@<>]+@[^@<>]+>$'
# Metadata, lintian, apt and the same bytes from both builds. Usage: check_package DEB
# SECTION SYNOPSIS DEPENDS
check_package() {
    local deb=$1 section=$2 synopsis=$3 depends=$4 name lintian_output
    name=$(basename "$deb")
    field() { dpkg-deb --field "$deb" "$1"; }
    [ "$(field Version)" = "$version" ] || fail "$name: Version: $(field Version), expected $version"
    [ "$(field Architecture)" = "$arch" ] || fail "$name: Architecture: $(field Architecture), expected $arch"
    [ "$(field Section)" = "$section" ] || fail "$name: Section: $(field Section)"
    [[ $(field Maintainer) =~ $maintainer_form ]] || fail "$name: Maintainer is no name and address: $(field Maintainer)"
    [ -n "$(field Homepage)" ] || fail "$name: no Homepage"
    local description
    description=$(field Description)
    [ "${description%%$'\n'*}" = "$synopsis" ] || fail "$name: Description's synopsis: ${description%%$'\n'*}"
    # Only these packages: for diradez-cli at the versions that the read-me's supported systems
    # (Debian 12, Ubuntu 22.04 and later, not Debian 11) are told from, as dpkg-shlibdeps names
    # them; a package that DEPENDS names without a version may have any.
    local actual="" entry entries
    IFS=, read -ra entries <<<"$(field Depends)"
    for entry in "${entries[@]}"; do
        entry=${entry# }
        [[ $depends == *"${entry%% *} ("* ]] || entry=${entry%% (*}
        actual+=${actual:+, }$entry
    done
    [ "$actual" = "$depends" ] ||
        fail "$name: Depends: $(field Depends): update the systems the read-me says the package installs on"
    cmp -s "$deb" "$work/cpack-elsewhere/$name" || fail "$name: the build at another path gave other bytes"
    # Lintian, as Debian judges a package: no error or warning (its informational notes pass).
    lintian_output=$(lintian --fail-on error,warning "$deb" 2>&1) || fail "$name: lintian:"$'\n'"$lintian_output"
    # apt takes it as the read-me says to install it (without installing it here).
    step "$name: apt-get install --simulate" apt-get install --simulate "$deb"
}
check_package "$cli_deb" utils "generate and check identity numbers in the layout of Taiwan's national ID" \
    "libssl3 (>= 3.0.0), libc6 (>= 2.34), libgcc-s1 (>= 3.0), libstdc++6 (>= 12)"
check_package "$pg_deb" database "check and generate Taiwan identity numbers in PostgreSQL $pg_major" \
    "postgresql-$pg_major, libssl3, libc6, libgcc-s1, libstdc++6"
# The Python module is built for the deb preset's interpreter, Debian's python3, and for no other
# version of it.
python=/usr/bin/python3
python_version=$("$python" -c 'import sys; print(sys.version_info.major, sys.version_info.minor)')
read -r python_major python_minor <<<"$python_version"
python_range="python3 (>= $python_major.$python_minor~), python3 (<< $python_major.$((python_minor + 1)))"
check_package "$py_deb" python "check and generate Taiwan identity numbers in Python 3" \
    "$python_range, python3-numpy, libssl3, libc6, libgcc-s1, libstdc++6"

# The files of a package, less folders, and the problems of their owners and modes: every file
# root's, the programs (named by $2, a regular expression) executable, the rest not.
files_of() { dpkg-deb --contents "$1" | awk '$1 !~ /^d/ { print $6 }' | sort; }
modes_of() {
    dpkg-deb --contents "$1" | awk -v programs="$2" '$2 != "root/root" { print "not owned by root: " $0 }
        $6 ~ programs && $1 != "-rwxr-xr-x" { print "not executable: " $0 }
        $1 ~ /^-/ && $6 !~ programs && $1 != "-rw-r--r--" { print "mode: " $0 }'
}
compare_files() {
    local deb=$1 expected=$2 files
    files=$(files_of "$deb")
    if [ "$files" != "$expected" ]; then
        fail "$(basename "$deb"): files differ (< in the package, > expected):"$'\n'"$(diff <(echo "$files") <(echo "$expected") | grep '^[<>]')"
    fi
}

# diradez-cli: these files and every header of the library, each under /usr.
compare_files "$cli_deb" "$({
    (cd "$source/rules/include" && find diradez -type f | sed 's|^|./usr/include/|')
    cat <<'LIST'
./usr/bin/diradez-cli
./usr/lib/MULTIARCH/cmake/diradez/diradezConfig.cmake
./usr/lib/MULTIARCH/cmake/diradez/diradezConfigVersion.cmake
./usr/lib/MULTIARCH/cmake/diradez/diradezTargets-release.cmake
./usr/lib/MULTIARCH/cmake/diradez/diradezTargets.cmake
./usr/lib/MULTIARCH/libdiradez_rules.a
./usr/lib/MULTIARCH/pkgconfig/diradez.pc
./usr/share/doc/diradez-cli/changelog.gz
./usr/share/bash-completion/completions/diradez-cli
./usr/share/doc/diradez-cli/copyright
./usr/share/man/man1/diradez-cli.1.gz
LIST
} | sed "s|/MULTIARCH/|/$multiarch/|" | sort)"
problems=$(modes_of "$cli_deb" '^\./usr/bin/diradez-cli$')
[ -z "$problems" ] || fail "$problems"

# The extension: its module where the server loads modules, its control file, install script
# and the scripts that update from earlier versions (with the oldest one's install script)
# where it finds extensions; the module linked with every hardening that Debian's build flags
# give (relocations read-only, bound at load).
compare_files "$pg_deb" "$({
    cat <<LIST
./usr/lib/postgresql/$pg_major/lib/diradez.so
./usr/share/doc/postgresql-$pg_major-diradez/changelog.gz
./usr/share/doc/postgresql-$pg_major-diradez/copyright
./usr/share/postgresql/$pg_major/extension/diradez--$version.sql
./usr/share/postgresql/$pg_major/extension/diradez.control
LIST
    (cd "$source/postgres" && ls diradez--*.sql) | sed "s|^|./usr/share/postgresql/$pg_major/extension/|"
} | sort)"
problems=$(modes_of "$pg_deb" '^$')
[ -z "$problems" ] || fail "$problems"
# A module linked with every hardening that Debian's build flags give (relocations read-only,
# bound at load), and compiled with the build path mapped away. Usage: check_hardened MODULE
check_hardened() {
    local module=$1 name dynamic headers
    name=$(basename "$module")
    dynamic=$(readelf --dynamic "$module")
    headers=$(readelf --program-headers "$module")
    [[ $dynamic == *BIND_NOW* ]] || fail "$name is not bound at load (no BIND_NOW): built without Debian's LDFLAGS?"
    [[ $headers == *GNU_RELRO* ]] || fail "$name has no read-only relocations (no GNU_RELRO)"
    ! grep -aqF -e "$source" -e "$copy" "$module" || fail "$name holds its build path"
}
pg_root=$work/postgres-root
dpkg-deb -x "$pg_deb" "$pg_root"
check_hardened "$pg_root/usr/lib/postgresql/$pg_major/lib/diradez.so"

# The Python package: its modules, types and the extension module, named with the interpreter's
# suffix, in the folder where Debian's python3 finds the modules of every version.
dist_packages=/usr/lib/python3/dist-packages
suffix=$("$python" -c 'import sysconfig; print(sysconfig.get_config_var("EXT_SUFFIX"))')
compare_files "$py_deb" "$(sort <<LIST
.$dist_packages/diradez/__init__.py
.$dist_packages/diradez/__init__.pyi
.$dist_packages/diradez/_diradez$suffix
.$dist_packages/diradez/faker.py
.$dist_packages/diradez/py.typed
./usr/share/doc/python3-diradez/changelog.gz
./usr/share/doc/python3-diradez/copyright
LIST
)"
problems=$(modes_of "$py_deb" '^$')
[ -z "$problems" ] || fail "$problems"
py_root=$work/python-root
dpkg-deb -x "$py_deb" "$py_root"
check_hardened "$py_root$dist_packages/diradez/_diradez$suffix"

# Unpacked, the tool runs.
root="$work/root"
dpkg-deb -x "$cli_deb" "$root"
cli="$root/usr/bin/diradez-cli"
[ "$("$cli" --version)" = "diradez-cli $version" ] || fail "--version: $("$cli" --version)"
[ "$("$cli" generate --seed 1000 --region A --sex 1)" = A101285008 ] || fail "generate gave $("$cli" generate --seed 1000 --region A --sex 1)"
[ "$(echo A123456789 | "$cli" check --kind desktop)" = $'A123456789\tcorrect' ] || fail "check gave $(echo A123456789 | "$cli" check --kind desktop)"

# The library, from another program, with the package laid over /usr.
"$source/tests/package/installed_library_test.sh" "$root" "$source" "$work/installed" "$cxx" "$generator" "$multiarch" || status=1

# Completion and man page, from where the package puts them.
"$source/tests/cli/completion_test.sh" "$cli" "$root/usr/share" || status=1
"$source/tests/cli/man_page_test.sh" "$cli" "$root/usr/share/man/man1/diradez-cli.1.gz" || status=1

# The Python package, unpacked, imported from there alone by Debian's python3 (not from the
# build tree, nor the folder it runs in), answers as the tool does: the verdict, and is_valid
# true exactly when it is correct.
cases=("A123456789 national" "A123456788 national" "AC00000003 national" "AC00000003 any" "A12345678 any")
expected=""
for case in "${cases[@]}"; do
    read -r text kind <<<"$case"
    # Its status is 1 for a text that is not correct.
    line=$("$cli" check --kind "$kind" "$text" || true)
    verdict=$(cut -f2 <<<"$line")
    expected+="$text $kind $verdict $([ "$verdict" = correct ] && echo True || echo False)"$'\n'
done
answered=$(cd "$work" && env -u PYTHONHOME PYTHONPATH="$py_root$dist_packages" "$python" -P -s - \
    "$py_root$dist_packages" "${cases[@]}" 2>&1 <<'PY'
import sys
import diradez
assert diradez.__file__.startswith(sys.argv[1] + '/'), f'diradez imported from {diradez.__file__}'
for case in sys.argv[2:]:
    text, kind = case.split()
    print(text, kind, diradez.check(text, kind=kind)['verdict'], diradez.is_valid(text, kind=kind))
PY
) || true
if [ "$answered"$'\n' != "$expected" ]; then
    differences=$(diff <(echo "$answered") <(echo -n "$expected") || true)
    fail "the unpacked Python package answers otherwise (< Python, > the tool):"$'\n'"$(grep '^[<>]' <<<"$differences")"
fi
exit $status
