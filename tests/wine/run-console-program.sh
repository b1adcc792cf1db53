#!/usr/bin/env bash
# Runs a Windows console program under Wine in a prefix of the build's own, made on first
# use, never the user's: standard input, output and error and the exit status are the
# program's. The build's CMAKE_CROSSCOMPILING_EMULATOR.
#   run-console-program.sh WORK_FOLDER PROGRAM.exe [ARGUMENT...]
set -euo pipefail

work="$1"
shift
source "$(dirname "$0")/../../scripts/wine/wine-settings.sh"
export WINEPREFIX="$work/prefix"
export HOME="$work/home"
# Arguments, file names and the environment reach the program as the UTF-8 they are.
export LC_ALL=C.UTF-8

if [[ ! -f $WINEPREFIX/.made ]]; then
    mkdir -p "$work" "$HOME"
    exec 9>"$work/prefix.lock"
    flock 9
    if [[ ! -f $WINEPREFIX/.made ]]; then
        rm -rf "$WINEPREFIX"
        timeout 240 wineboot -i >"$work/wineboot.log" 2>&1 ||
            { echo "run-console-program.sh: wineboot failed ($work/wineboot.log)" >&2; exit 1; }
        timeout 60 wineserver -w
        touch "$WINEPREFIX/.made"
    fi
    exec 9>&-
fi
exec wine "$@"
