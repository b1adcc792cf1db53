#!/usr/bin/env bash
# Installs the Debian packages a build needs, and only those that are missing.
#   install-deps.sh host   - the host build (tavrino-scan)
#   install-deps.sh test   - everything the test suite needs: host, 32-bit host, win32 build
#                            and GoogleTest's sources for it, Wine, Xvfb, Xephyr, xdotool,
#                            python3-xlib, clang's fuzzer, lintian for the Debian package,
#                            emscripten and chromium for the page (web)
#   install-deps.sh web    - the web tree: emscripten, and Python's fontTools and Pillow
#   install-deps.sh run    - the win32 build, Wine, Xvfb and Xephyr, to run the program
#   install-deps.sh bench  - the host build, Google Benchmark, and Wine to compare with
#   install-deps.sh valgrind - the test suite's packages and valgrind (scripts/test.sh --valgrind)
set -euo pipefail

host_packages=(cmake ninja-build g++ make dpkg-dev)
test_packages=("${host_packages[@]}" libgtest-dev libgmock-dev python3 man-db groff-base
    g++-multilib libgtest-dev:i386 libgmock-dev:i386
    g++-mingw-w64-i686 binutils-mingw-w64-i686 mingw-w64-i686-dev llvm wine wine32:i386 xvfb xauth
    clang libclang-rt-14-dev xdotool x11-utils python3-xlib fonts-wine xserver-xephyr
    googletest lintian)
# The Wine prefix's fonts: Tahoma Bold made bold at every size, and a face for the Greek
# letters that Wine's Tahoma lacks (scripts/wine/make-prefix.sh).
prefix_font_packages=(python3-fontforge python3-fonttools fonts-dejavu-core)
test_packages+=("${prefix_font_packages[@]}")
run_packages=("${host_packages[@]}" python3 g++-mingw-w64-i686 binutils-mingw-w64-i686
    mingw-w64-i686-dev wine wine32:i386 fonts-wine xvfb xserver-xephyr xauth python3-xlib
    "${prefix_font_packages[@]}")
# The checks of the scripts, the README and the C++ formatting.
test_packages+=(shellcheck jq clang-format)
# The page: emscripten, the face it draws the device's screen in and the frames it takes from
# the screenshots; chromium for its tests (npm's packages come through tests/web/package.json).
web_packages=(cmake ninja-build make emscripten fonts-wine python3-fonttools python3-brotli
    python3-pil)
test_packages+=("${web_packages[@]}" chromium)
bench_packages=("${host_packages[@]}" libbenchmark-dev wine wine32:i386)
valgrind_packages=("${test_packages[@]}" valgrind)

case "${1:-}" in
host) wanted=("${host_packages[@]}") ;;
test) wanted=("${test_packages[@]}") ;;
web) wanted=("${web_packages[@]}") ;;
run) wanted=("${run_packages[@]}") ;;
bench) wanted=("${bench_packages[@]}") ;;
valgrind) wanted=("${valgrind_packages[@]}") ;;
*)
    echo "usage: install-deps.sh host|test|web|run|bench|valgrind" >&2
    exit 2
    ;;
esac

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

missing=()
for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if printf '%s\n' "${missing[@]}" | grep -q ':i386$' &&
    ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386
fi
as_root apt-get update -q
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
