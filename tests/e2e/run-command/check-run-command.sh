#!/usr/bin/env bash
# The run command's second half (tools/run-under-wine.sh, on what the build made) as a user
# meets it: the ports the tool lists for an image's files shown in the window; a file the
# tool refuses refused with its words and status and nothing shown; an export Wine refuses
# told as such; with a display, the about box opened, the screen's window closed, a stale
# DISPLAY; two runs at once.
#   check-run-command.sh ENVIRONMENT_FILE TAVRINO_SCAN
set -euo pipefail

environment="$1"
scan_tool="${2:-}"
source="$(cd "$(dirname "$0")/../../.." && pwd)"
harness="$source/tests/e2e/harness"
source "$harness/environment.sh" "$environment"
source "$(dirname "$0")/run-command-lib.sh"
require_tool xdotool xdotool
require_tool Xvfb xvfb
require_tool Xephyr xserver-xephyr
if [[ -z $scan_tool ]]; then
    echo "skipped: no tavrino-scan named (configure with -DTAVRINO_SCAN_TOOL=PATH, as tools/test.sh does)"
    exit 77
fi
[[ -x $scan_tool ]] || { echo "error: no tavrino-scan at $scan_tool" >&2; exit 1; }

mkdir -p "$TAVRINO_E2E_WORK"
work="$(mktemp -d "$TAVRINO_E2E_WORK/run-command.XXXXXX")"
trap 'stop_host_display; rm -rf "$work"' EXIT
bash "$harness/make-prefix.sh" "$environment" >/dev/null

image="$source/tests/fixtures/device-image"
image_arguments=(--boot --define "BOARD_ROOT=$image" "$image/platform.reg")
printf 'REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Drivers\\Active\\01]\n"Name"="COM1:"\n"Key"="Drivers\\\\Ser' \
    >"$work/truncated.reg"
printf '#!/bin/sh\nfor a; do case "$a" in --export=*) echo "not a registry" >"${a#--export=}";; esac; done\n' \
    >"$work/bad-export-tool"
chmod +x "$work/bad-export-tool"

check_image_ports() {
    "$scan_tool" --table "${image_arguments[@]}" 2>/dev/null | sed 's/^/  /' >"$work/image.expected"
    expect_run "an image's registry" 0 "$scan_tool" "${image_arguments[@]}"
    window_rows "$work/out" >"$work/image.shown"
    diff -u "$work/image.expected" "$work/image.shown" ||
        fail "the window does not show the ports tavrino-scan lists"
    [[ -s $work/image.shown ]] || fail "no ports shown for the image"
    grep -qx "Tavrino ended with exit code 0x00000001: closed with Done or OK.*" "$work/out" ||
        fail "no exit line: $(cat "$work/out")"
}

check_refused_file() {
    local status=0
    "$scan_tool" "$work/truncated.reg" >/dev/null 2>"$work/tool.err" || status=$?
    expect_run "a truncated export" "$status" "$scan_tool" "$work/truncated.reg"
    ((status != 0)) || fail "tavrino-scan took the truncated export"
    expect_equal "the message" "$(cat "$work/tool.err")" "$(cat "$work/err")"
    expect_shown_nothing "the truncated export"
}

check_refused_import() {
    expect_run "an export Wine refuses" 1 "$work/bad-export-tool" "$source/tests/fixtures/sample-device.reg"
    grep -q "reg import refused the registry that tavrino-scan exported" "$work/err" ||
        fail "the failed import is not told: $(cat "$work/err")"
    expect_shown_nothing "the refused import"
}

check_two_at_once() {
    local one two
    run_virtual "$work/one" "$scan_tool" "$source/tests/fixtures/sample-device.reg" &
    one=$!
    run_virtual "$work/two" "$scan_tool" "${image_arguments[@]}" &
    two=$!
    wait "$one" || fail "the first of two runs: $(cat "$work/one.err")"
    wait "$two" || fail "the second of two runs: $(cat "$work/two.err")"
    "$scan_tool" --table "$source/tests/fixtures/sample-device.reg" | sed 's/^/  /' >"$work/one.expected"
    diff -u "$work/one.expected" <(window_rows "$work/one.out") || fail "the first of two runs"
    diff -u "$work/image.expected" <(window_rows "$work/two.out") || fail "the second of two runs"
}

check_image_ports
check_refused_file
check_refused_import
check_two_at_once
check_about_on_display
check_screen_closed
check_stale_display
echo PASS
