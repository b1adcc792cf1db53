#!/usr/bin/env bash
# The run command's second half (scripts/run-under-wine.sh, on what the build made) as a user
# meets it: the ports the tool lists for an image's files shown in the window; a file the
# tool refuses refused with its words and status and nothing shown; an export Wine refuses
# told as such; its own help, version and options (also after the files), an unknown option,
# the exit line; descriptions with control characters and a long one printed in the tool's
# escapes and whole; with a display, the about box opened, the screen's window closed, a
# stale DISPLAY told in one line; two runs at once.
#   check-run-command.sh ENVIRONMENT_FILE TAVRINO_SCAN
set -euo pipefail

environment="$1"
scan_tool="${2:-}"
source="$(cd "$(dirname "$0")/../../.." && pwd)"
wine_session="$source/scripts/wine"
source "$wine_session/environment.sh" "$environment"
source "$source/tests/e2e/harness/case-lib.sh"
source "$(dirname "$0")/run-command-lib.sh"
require_tool xdotool xdotool
require_tool Xvfb xvfb
require_tool Xephyr xserver-xephyr
if [[ -z $scan_tool ]]; then
    echo "skipped: no tavrino-scan named (configure with -DTAVRINO_SCAN_TOOL=PATH, as scripts/test.sh does)"
    exit 77
fi
[[ -x $scan_tool ]] || { echo "error: no tavrino-scan at $scan_tool" >&2; exit 1; }

mkdir -p "$TAVRINO_E2E_WORK"
work="$(mktemp -d "$TAVRINO_E2E_WORK/run-command.XXXXXX")"
trap 'stop_host_display; rm -rf "$work"' EXIT
bash "$wine_session/make-prefix.sh" "$environment" >/dev/null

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
    expect_last_line "the exit line" \
        "Tavrino ended with exit status 1: closed with Done, given by this run after the table and the screenshots"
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

check_help_and_version() {
    local status=0
    bash "$source/scripts/run.sh" --help >"$work/help" 2>"$work/help.err" || status=$?
    expect_equal "run.sh --help: exit status" 0 "$status"
    local word
    for word in "Usage: scripts/run.sh" "--dpi N" "--about" "--export=FILE" "tavrino-scan --help"; do
        grep -qF -- "$word" "$work/help" || fail "run.sh --help does not tell '$word': $(cat "$work/help")"
    done
    [[ ! -s $work/help.err ]] || fail "run.sh --help: $(cat "$work/help.err")"
    local version
    version="$("$scan_tool" --version | head -n 1 | awk '{ print $NF }')"
    expect_equal "run.sh --version" "run.sh (Tavrino) $version" \
        "$(bash "$source/scripts/run.sh" --version | head -n 1)"
    grep -q "Tavrino and tavrino-scan" <(bash "$source/scripts/run.sh" --version) ||
        fail "run.sh --version does not say whose version it is"
}

check_unknown_option() {
    expect_run "an unknown option" 2 "$scan_tool" "$source/tests/fixtures/sample-device.reg" --frobnicate
    expect_equal "the message" "run.sh: unknown option '--frobnicate'" "$(head -n 1 "$work/err")"
    grep -q -- "--dpi N, --about" "$work/err" || fail "its own options are not named: $(cat "$work/err")"
    grep -q "tavrino-scan --help" "$work/err" || fail "tavrino-scan's help is not named: $(cat "$work/err")"
    expect_shown_nothing "an unknown option"
}

# Its own options after the files, tavrino-scan's among them, and --export=FILE beside the
# run's own export.
check_options_after_files() {
    expect_run "options after the files" 0 "$scan_tool" "$image/platform.reg" --about --boot \
        --export="$work/kept.reg" --define "BOARD_ROOT=$image"
    [[ -s $work/run.shots/tavrino-about-box.png ]] || fail "--about after the files: no about box"
    diff -u "$work/image.expected" <(printed_rows) || fail "the ports shown with --export"
    "$scan_tool" --table "$work/kept.reg" | sed 's/^/  /' >"$work/kept.listed"
    diff -u "$work/image.expected" "$work/kept.listed" || fail "the registry written by --export"
    grep -qx "The registry of this run: $work/kept.reg" "$work/out" ||
        fail "the export is not told: $(cat "$work/out")"
    expect_run "--export to a folder that is not there" 1 "$scan_tool" --export="$work/none/x.reg"
    grep -q "run.sh: cannot write the registry to $work/none/x.reg" "$work/err" ||
        fail "the failed export is not told: $(cat "$work/err")"
    expect_shown_nothing "a failed export"
}

check_control_characters() {
    python3 "$(dirname "$0")/control-characters.py" "$work/control.reg" "$work/control.expected"
    expect_run "descriptions with control characters" 0 "$scan_tool" "$work/control.reg"
    diff -u "$work/control.expected" <(printed_rows) ||
        fail "the rows are not printed in the tool's escapes, or not whole"
    [[ ! -s $work/err ]] || fail "stray messages: $(cat "$work/err")"
}

check_exit_lines() {
    expect_equal "an HRESULT" \
        "Tavrino ended with exit status 2147942414 (HRESULT 0x8007000E): out of memory while reading the ports" \
        "$(source "$source/scripts/run-steps.sh" && report_exit "exit 0x8007000E 2147942414" user)"
    expect_equal "Cancel" "Tavrino ended with exit status 2: closed with Cancel, or by the close message" \
        "$(source "$source/scripts/run-steps.sh" && report_exit "exit 0x00000002 2" user)"
}

check_help_and_version
check_exit_lines
check_image_ports
check_options_after_files
check_unknown_option
check_control_characters
check_refused_file
check_refused_import
check_two_at_once
check_about_on_display
check_screen_closed
check_stale_display
echo PASS
