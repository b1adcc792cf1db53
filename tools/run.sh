#!/usr/bin/env bash
# Builds Tavrino for Win32 and starts it under Wine on a screen the size of a Pocket PC's,
# with a device registry imported from registry exports (by default the sample device that
# the project ships). Every run gets a fresh private Wine prefix under the build folder.
#   run.sh [--dpi N] [--about] [FILE.reg...]
# With a display the window opens for you to use; without one it runs on a virtual display,
# saves a screenshot, prints the table, closes the window with Done. Both print the exit code.
#   --dpi N   the screen's resolution (96 by default; 192 is a VGA Pocket PC, 480 x 640)
#   --about   without a display, also open the about box and save a screenshot of it
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${TAVRINO_BUILD:-$root/build}
options=()
while [ $# -gt 0 ]; do
    case "$1" in
    --dpi)
        [[ ${2:-} =~ ^[1-9][0-9]*$ ]] || { echo "run.sh: --dpi needs a number" >&2; exit 2; }
        options+=("$1" "$2")
        shift 2
        ;;
    --about)
        options+=("$1")
        shift
        ;;
    -*)
        echo "usage: run.sh [--dpi N] [--about] [FILE.reg...]" >&2
        exit 2
        ;;
    *) break ;;
    esac
done
if [ $# -eq 0 ]; then
    set -- "$root/tests/fixtures/sample-device.reg"
fi
for file in "$@"; do
    [ -f "$file" ] || { echo "run.sh: no such registry export: $file" >&2; exit 2; }
done

"$root/tools/install-deps.sh" run >&2
cmake -S "$root" -B "$build/win32" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >&2
cmake --build "$build/win32" --target tavrino tavrino-driver >&2

exec bash "$root/tools/run-under-wine.sh" "$build" "${options[@]}" -- "$@"
