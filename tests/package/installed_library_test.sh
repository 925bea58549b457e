#!/usr/bin/env bash
# The rules library of an unpacked package as another project meets it once the package is
# installed: in a mount namespace of its own, the unpacked /usr is laid over the machine's /usr
# (a read-only overlay, gone when the test ends), so the package's files sit at the very paths
# they name, and /lib reaches them through the machine's /lib -> usr/lib link. Then:
# pkg-config gives just the library (its directories are the system's own); a program builds
# through pkg-config, and through find_package reached by /lib (as when /bin comes first in
# PATH) and by /usr/lib; and a shared library links the static library in and runs.
# Usage: installed_library_test.sh PACKAGE_ROOT SOURCE_DIR WORK_DIR CXX_COMPILER GENERATOR MULTIARCH
set -euo pipefail
root=$1 source=$2 work=$3 cxx=$4 generator=$5 multiarch=$6

if [ "${DIRADEZ_PACKAGE_OVERLAID:-}" != 1 ]; then
    namespace=(unshare --mount --propagation private)
    [ "$(id -u)" -eq 0 ] || namespace=(unshare --user --map-root-user --mount --propagation private)
    rm -rf "$work"
    mkdir -p "$work"
    # shellcheck disable=SC2016  # expanded by the inner shell
    exec "${namespace[@]}" sh -c 'mount -t overlay diradez-package -o "lowerdir=$1/usr:/usr" /usr || {
            echo "cannot lay the package over /usr in a mount namespace (unshare and overlayfs are needed)"
            exit 1
        }
        shift
        DIRADEZ_PACKAGE_OVERLAID=1 exec "$@"' sh "$root" "$0" "$@"
fi

. "$source/tests/package/steps.sh"
unset PKG_CONFIG_PATH PKG_CONFIG_LIBDIR CMAKE_PREFIX_PATH
consumer="$source/tests/install/consumer"
expected_output=$'A123456789 correct\nA101285008'

flags=$(pkg-config --cflags --libs diradez | xargs)
[ "$flags" = "-ldiradez_rules" ] || fail "pkg-config --cflags --libs diradez: '$flags', expected only -ldiradez_rules"
# shellcheck disable=SC2086  # the flags are words
step "compiling through pkg-config" "$cxx" -std=c++20 -o "$work/consumer-pkg-config" "$consumer/main.cpp" $flags
[ "$("$work/consumer-pkg-config")" = "$expected_output" ] || fail "the pkg-config consumer printed $("$work/consumer-pkg-config")"

# find_package, by each way in: the directory it must have found the package in, and how.
find_by() {
    local name=$1 expected_dir=$2
    shift 2
    step "configuring with find_package ($name)" "$@" cmake -S "$consumer" -B "$work/cmake-$name" -G "$generator" \
        -DCMAKE_CXX_COMPILER="$cxx"
    local found
    found=$(sed -n 's/^diradez_DIR:PATH=//p' "$work/cmake-$name/CMakeCache.txt")
    [ "$found" = "$expected_dir" ] || fail "find_package ($name) found $found, expected $expected_dir"
    step "building with find_package ($name)" cmake --build "$work/cmake-$name"
    [ "$("$work/cmake-$name/consumer")" = "$expected_output" ] || fail "the find_package consumer ($name) printed $("$work/cmake-$name/consumer")"
}
find_by path-bin-first "/lib/$multiarch/cmake/diradez" env PATH=/bin:/usr/bin
find_by prefix-root "/lib/$multiarch/cmake/diradez" env CMAKE_PREFIX_PATH=/
find_by prefix-usr "/usr/lib/$multiarch/cmake/diradez" env CMAKE_PREFIX_PATH=/usr

# A shared library with the static library in it, and a program using it.
shared="$source/tests/package/shared_consumer"
# shellcheck disable=SC2086
step "linking the static library into a shared library" \
    "$cxx" -std=c++20 -shared -fPIC -o "$work/libshared_consumer.so" "$shared/library.cpp" $flags
step "linking a program to the shared library" \
    "$cxx" -o "$work/shared_consumer" "$shared/main.cpp" -L"$work" -lshared_consumer -Wl,-rpath,"$work"
[ "$("$work/shared_consumer")" = $'A123456789 1\nA123456788 0' ] || fail "the shared library's program printed $("$work/shared_consumer")"
exit $status
