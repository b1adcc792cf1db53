#!/usr/bin/env bash
# Runs one end-to-end case in a prefix and on a display of its own, and ends every process
# it started, whether the case passes, fails or runs out of time.
#   run-case.sh ENVIRONMENT_FILE CASE_FILE
# TAVRINO_E2E_KEEP=1 keeps the case's prefix for a look afterwards.

source "$(dirname "$0")/../../../scripts/wine/environment.sh" "$1"
source "$(dirname "$0")/../../../scripts/wine/wine-session.sh"
source "$(dirname "$0")/case-lib.sh"
case_file="$2"
harness="$(cd "$(dirname "$0")" && pwd)"
require_tool wine wine
require_tool wineserver wine
require_tool Xvfb xvfb

# 90 s, unless the case asks for more in a line CASE_SECONDS=N of its own (CMakeLists.txt
# reads the same line); CTest's limit is higher, so that clean-up always gets its turn.
case_seconds="$(sed -n 's/^CASE_SECONDS=\([0-9][0-9]*\)$/\1/p' "$case_file" | head -n 1)"
readonly case_seconds="${case_seconds:-90}"
# 640 x 480, unless the case asks for another size in a line CASE_SCREEN=WIDTHxHEIGHT.
screen="$(sed -n 's/^CASE_SCREEN=\([1-9][0-9]*x[1-9][0-9]*\)$/\1/p' "$case_file" | head -n 1)"
readonly screen="${screen:-640x480}"

case_name="$(basename "$case_file" .sh)"
CASE_WORK="$TAVRINO_E2E_WORK/cases/$case_name"
if [[ ! -f "$PRISTINE_PREFIX/.made-by-harness" ]]; then
    echo "error: no pristine prefix; the e2e.wine-prefix test makes it" >&2
    exit 1
fi
rm -rf "$CASE_WORK"
mkdir -p "$CASE_WORK"
export CASE_WORK
prefix="$CASE_WORK/prefix"

finish() {
    local status=$?
    trap - EXIT INT TERM
    if [[ $status -ne 0 && -n "${DISPLAY:-}" ]]; then
        timeout 15 wine "$TAVRINO_DRIVER" screenshot "$(winpath "$CASE_WORK/failure.png")" \
            >/dev/null 2>&1 && echo "screen at the failure: $CASE_WORK/failure.png"
    fi
    WINEPREFIX="$prefix" end_wine_session
    local left=""
    for _ in $(seq 50); do
        left="$(env -u WINEPREFIX "$harness/leftover-processes.sh" "$prefix")"
        [[ -z $left ]] && break
        sleep 0.1
    done
    if [[ -n $left ]]; then
        echo "FAIL: processes left running in the case's prefix:" >&2
        echo "$left" >&2
        status=1
    fi
    [[ ${TAVRINO_E2E_KEEP:-0} == 1 ]] || rm -rf "$prefix"
    if [[ $status -eq 124 || $status -eq 137 ]]; then
        echo "FAIL: the case ran longer than $case_seconds s" >&2
    fi
    exit "$status"
}

trap finish EXIT
trap 'exit 130' INT TERM
start_wine_session "$CASE_WORK" "$screen"

timeout -k 5 "$case_seconds" bash "$harness/case-body.sh" "$case_file"
