#!/usr/bin/env bash
# The Debian package as a user gets it: built as the release builds it (the deb preset, in
# DEB_BUILD_DIR), then cpack, twice to the same bytes; lintian finds no error or warning; apt
# would take it; dpkg-deb shows the right metadata and files; unpacked into a scratch root, its
# diradez-cli runs, bash-completion loads its completion and its man page renders cleanly and
# matches --help. Laid over /usr (see installed_library_test.sh), a program builds against its
# library through pkg-config and through find_package by /lib and by /usr/lib, and a shared
# library links the static library in.
# Usage: package_test.sh DEB_BUILD_DIR SOURCE_DIR WORK_DIR VERSION CXX_COMPILER GENERATOR
set -euo pipefail
build=$1 source=$2 work=$3 version=$4 cxx=$5 generator=$6
export LC_ALL=C.UTF-8
. "$source/tests/package/steps.sh"

step "configuring the deb preset" cmake -S "$source" -B "$build" --preset deb
step "building the deb preset" cmake --build "$build"
rm -rf "$work"
mkdir -p "$work"
step "cpack" cpack --config "$build/CPackConfig.cmake" -B "$work/cpack"
arch=$(dpkg --print-architecture)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
deb="$work/cpack/diradez-cli_${version}_${arch}.deb"
[ -f "$deb" ] || { echo "no package $deb; cpack made: $(ls "$work/cpack")"; exit 1; }

# Metadata.
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = diradez-cli ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture), expected $arch"
[ "$(field Section)" = utils ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
# The whole field first: a reader that stops early would fail the pipe.
description=$(field Description)
[ "${description%%$'\n'*}" = "generate and check identity numbers in the layout of Taiwan's national ID" ] ||
    fail "Description's synopsis: ${description%%$'\n'*}"
# Only the C and C++ run-time libraries, as dpkg-shlibdeps names them, at the versions that the
# read-me's supported systems (Debian 12, Ubuntu 22.04 and later, not Debian 11) are told from.
[ "$(field Depends)" = "libc6 (>= 2.34), libgcc-s1 (>= 3.0), libstdc++6 (>= 12)" ] ||
    fail "Depends: $(field Depends): update the systems the read-me says the package installs on"
[ -n "$(field Homepage)" ] || fail "no Homepage"

# Reproducible: a second cpack of the same build gives the same bytes.
step "cpack again" cpack --config "$build/CPackConfig.cmake" -B "$work/cpack-again"
cmp -s "$deb" "$work/cpack-again/$(basename "$deb")" || fail "two cpack runs of one build gave different packages"

# Lintian, as Debian judges a package: no error or warning (its informational notes pass).
lintian_output=$(lintian --fail-on error,warning "$deb" 2>&1) || fail "lintian:"$'\n'"$lintian_output"

# apt takes it as the read-me says to install it (without installing it here).
step "apt-get install --simulate" apt-get install --simulate "$deb"

# Contents: these files and every header of the library, each under /usr, owned by root,
# programs executable, the rest not.
contents=$(dpkg-deb --contents "$deb")
files=$(awk '$1 !~ /^d/ { print $6 }' <<<"$contents" | sort)
expected_files=$({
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
} | sed "s|/MULTIARCH/|/$multiarch/|" | sort)
if [ "$files" != "$expected_files" ]; then
    fail "files differ (< in the package, > expected):"$'\n'"$(diff <(echo "$files") <(echo "$expected_files") | grep '^[<>]')"
fi
problems=$(awk '$2 != "root/root" { print "not owned by root: " $0 }
    $6 == "./usr/bin/diradez-cli" && $1 != "-rwxr-xr-x" { print "not executable: " $0 }
    $1 ~ /^-/ && $6 != "./usr/bin/diradez-cli" && $1 != "-rw-r--r--" { print "mode: " $0 }' <<<"$contents")
[ -z "$problems" ] || fail "$problems"

# Unpacked, the tool runs.
root="$work/root"
dpkg-deb -x "$deb" "$root"
cli="$root/usr/bin/diradez-cli"
[ "$("$cli" --version)" = "diradez-cli $version" ] || fail "--version: $("$cli" --version)"
[ "$("$cli" generate --seed 1000 --region A --sex 1)" = A101285008 ] || fail "generate gave $("$cli" generate --seed 1000 --region A --sex 1)"
[ "$(echo A123456789 | "$cli" check)" = $'A123456789\tcorrect' ] || fail "check gave $(echo A123456789 | "$cli" check)"

# The library, from another program, with the package laid over /usr.
"$source/tests/package/installed_library_test.sh" "$root" "$source" "$work/installed" "$cxx" "$generator" "$multiarch" || status=1

# Completion and man page, from where the package puts them.
"$source/tests/cli/completion_test.sh" "$cli" "$root/usr/share" || status=1
"$source/tests/cli/man_page_test.sh" "$cli" "$root/usr/share/man/man1/diradez-cli.1.gz" || status=1
exit $status
