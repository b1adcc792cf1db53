#!/usr/bin/env bash
# Runs one end-to-end case in a prefix and on a display of its own, and ends every process
# it started, whether the case passes, fails or runs out of time.
#   run-case.sh ENVIRONMENT_FILE CASE_FILE
# TAVRINO_E2E_KEEP=1 keeps the case's prefix for a look afterwards.

source "$(dirname "$0")/environment.sh" "$1"
case_file="$2"
harness="$(cd "$(dirname "$0")" && pwd)"
require_tool wine wine
require_tool wineserver wine
require_tool Xvfb xvfb

# 90 s, unless the case asks for more in a line CASE_SECONDS=N of its own (CMakeLists.txt
# reads the same line); CTest's limit is higher, so that clean-up always gets its turn.
case_seconds="$(sed -n 's/^CASE_SECONDS=\([0-9][0-9]*\)$/\1/p' "$case_file" | head -n 1)"
readonly case_seconds="${case_seconds:-90}"
readonly screen="640x480x24"

case_name="$(basename "$case_file" .sh)"
CASE_WORK="$TAVRINO_E2E_WORK/cases/$case_name"
if [[ ! -f "$PRISTINE_PREFIX/.made-by-harness" ]]; then
    echo "error: no pristine prefix; the e2e.wine-prefix test makes it" >&2
    exit 1
fi
rm -rf "$CASE_WORK"
mkdir -p "$CASE_WORK/home"
export CASE_WORK HOME="$CASE_WORK/home"
prefix="$CASE_WORK/prefix"

xvfb_pid=""
start_display() {
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$CASE_WORK/display" \
        >"$CASE_WORK/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        if [[ -s "$CASE_WORK/display" ]]; then
            DISPLAY=":$(head -n 1 "$CASE_WORK/display")"
            export DISPLAY
            return 0
        fi
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "error: Xvfb did not start, see $CASE_WORK/xvfb.log" >&2
    return 1
}

finish() {
    local status=$?
    trap - EXIT INT TERM
    if [[ $status -ne 0 && -n "${DISPLAY:-}" ]]; then
        timeout 15 wine "$TAVRINO_DRIVER" screenshot "$(winpath "$CASE_WORK/failure.png")" \
            >/dev/null 2>&1 && echo "screen at the failure: $CASE_WORK/failure.png"
    fi
    WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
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
start_display
cp -a "$PRISTINE_PREFIX" "$prefix"
export WINEPREFIX="$prefix"

timeout -k 5 "$case_seconds" bash "$harness/case-body.sh" "$case_file"
