#!/usr/bin/env bash
# Builds the host, 32-bit host, fuzz and win32 trees and runs every test: unit and resource tests
# on the host, again as 32-bit code where the shell's structures have the device's sizes,
# bounded fuzzing runs, end-to-end tests of the win32 program under Wine.
#   test.sh --valgrind (or TAVRINO_VALGRIND=1): instead, builds a host tree without sanitizers
#   and runs its unit tests under valgrind's memcheck; an error or a leak fails the test.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${TAVRINO_BUILD:-$root/build}
jobs=$(nproc)

valgrind=${TAVRINO_VALGRIND:-0}
case "${1:-}" in
--valgrind) valgrind=1 ;;
"") ;;
*)
    echo "usage: $0 [--valgrind]" >&2
    exit 2
    ;;
esac

if [ "$valgrind" = 1 ]; then
    "$root/tools/install-deps.sh" valgrind
    # Every test program, the listing of its tests and tavrino-scan's runs go through the
    # emulator: valgrind, whose own exit status tells its findings from a program's failure.
    cmake -S "$root" -B "$build/host-valgrind" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DTAVRINO_SANITIZE=OFF \
        "-DCMAKE_CROSSCOMPILING_EMULATOR=valgrind;--error-exitcode=99;--leak-check=full"
    cmake --build "$build/host-valgrind" -j "$jobs"
    exec ctest --test-dir "$build/host-valgrind" --output-on-failure -j "$jobs"
fi

"$root/tools/install-deps.sh" test

cmake -S "$root" -B "$build/host" -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build "$build/host" -j "$jobs"
cmake -S "$root" -B "$build/host-i686" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/host-i686.cmake"
cmake --build "$build/host-i686" -j "$jobs"
CC=clang CXX=clang++ cmake -S "$root" -B "$build/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTAVRINO_TESTS=OFF -DTAVRINO_FUZZ=ON
cmake --build "$build/fuzz" -j "$jobs"
cmake -S "$root" -B "$build/win32" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
    -DTAVRINO_SCAN_TOOL="$build/host/tools/tavrino-scan/tavrino-scan"
cmake --build "$build/win32" -j "$jobs"

status=0
ctest --test-dir "$build/host" --output-on-failure -j "$jobs" || status=1
ctest --test-dir "$build/host-i686" --output-on-failure -j "$jobs" || status=1
ctest --test-dir "$build/fuzz" --output-on-failure -j "$jobs" || status=1
ctest --test-dir "$build/win32" --output-on-failure -j "$jobs" || status=1
exit $status
