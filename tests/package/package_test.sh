#!/usr/bin/env bash
# The Debian package as a user gets it: cpack builds it from BUILD_DIR; apt would take it;
# dpkg-deb shows the right metadata and files; unpacked into a scratch root, its diradez-cli
# runs, a small program compiles against its library once through pkg-config and once
# through find_package, bash-completion loads its completion, and its man page renders
# cleanly and matches --help.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR WORK_DIR VERSION CXX_COMPILER GENERATOR
set -euo pipefail
build=$1 source=$2 work=$3 version=$4 cxx=$5 generator=$6
export LC_ALL=C.UTF-8
status=0
fail() {
    echo "$*"
    status=1
}
# Runs a step quietly; on failure shows its output and stops.
step() {
    local what=$1 output
    shift
    if ! output=$("$@" 2>&1); then
        printf '%s failed:\n%s\n' "$what" "$output"
        exit 1
    fi
}

rm -rf "$work"
mkdir -p "$work"
step "cpack" cpack --config "$build/CPackConfig.cmake" -B "$work/cpack"
arch=$(dpkg --print-architecture)
deb="$work/cpack/diradez-cli_${version}_${arch}.deb"
[ -f "$deb" ] || { echo "no package $deb; cpack made: $(ls "$work/cpack")"; exit 1; }

# Metadata.
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = diradez-cli ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture), expected $arch"
[ "$(field Section)" = utils ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
field Description | head -1 | grep -qx "generate and check identity numbers in the layout of Taiwan's national ID" ||
    fail "Description's synopsis: $(field Description | head -1)"
# Only the C and C++ run-time libraries, as dpkg-shlibdeps names them.
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | sort | xargs)
[ "$depends" = "libc6 libgcc-s1 libstdc++6" ] || fail "Depends: $(field Depends)"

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
./usr/lib/cmake/diradez/diradezConfig.cmake
./usr/lib/cmake/diradez/diradezConfigVersion.cmake
./usr/lib/cmake/diradez/diradezTargets-release.cmake
./usr/lib/cmake/diradez/diradezTargets.cmake
./usr/lib/libdiradez_rules.a
./usr/lib/pkgconfig/diradez.pc
./usr/share/bash-completion/completions/diradez-cli
./usr/share/doc/diradez-cli/copyright
./usr/share/man/man1/diradez-cli.1.gz
LIST
} | sort)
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

# The library, from another program: through pkg-config, then through find_package.
consumer="$source/tests/install/consumer"
expected_output=$'A123456789 correct\nA101285008'
export PKG_CONFIG_LIBDIR="$root/usr/lib/pkgconfig"
[ "$(pkg-config --modversion diradez)" = "$version" ] || fail "pkg-config --modversion: $(pkg-config --modversion diradez)"
# shellcheck disable=SC2046  # the flags are words
step "compiling through pkg-config" "$cxx" -std=c++20 -o "$work/consumer-pkg-config" "$consumer/main.cpp" $(pkg-config --cflags --libs diradez)
[ "$("$work/consumer-pkg-config")" = "$expected_output" ] || fail "the pkg-config consumer printed $("$work/consumer-pkg-config")"
step "configuring with find_package" cmake -S "$consumer" -B "$work/consumer-cmake" -G "$generator" \
    -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_PREFIX_PATH="$root/usr"
grep -qx "diradez_DIR:PATH=$root/usr/lib/cmake/diradez" "$work/consumer-cmake/CMakeCache.txt" ||
    fail "find_package found $(grep '^diradez_DIR' "$work/consumer-cmake/CMakeCache.txt"), not the unpacked package"
step "building with find_package" cmake --build "$work/consumer-cmake"
[ "$("$work/consumer-cmake/consumer")" = "$expected_output" ] || fail "the find_package consumer printed $("$work/consumer-cmake/consumer")"

# Completion and man page, from where the package puts them.
"$source/tests/cli/completion_test.sh" "$cli" "$root/usr/share" || status=1
"$source/tests/cli/man_page_test.sh" "$cli" "$root/usr/share/man/man1/diradez-cli.1.gz" || status=1
exit $status
