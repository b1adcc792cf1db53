# shellcheck shell=bash
# The driver's screenshot is a PNG of the whole virtual screen that another reader
# accepts, and shows the window that is open.

readonly title="Sample Screen"

run_case() {
    require_tool python3 python3
    start_program sample "$(winpath "$TAVRINO_SAMPLE_WINDOW")" "$title"
    driver wait-window "$title" 20000
    driver screenshot "$(winpath "$CASE_WORK/screen.png")"
    driver post "$title" 0x8000 0 0
    finish_program sample

    local summary
    summary="$(python3 "$TAVRINO_E2E_SOURCE/harness/png-summary.py" "$CASE_WORK/screen.png")"
    [[ $summary =~ ^640x480\ colours\ ([0-9]+)$ ]] || fail "screenshot: $summary"
    # An empty screen is one colour; the window and its list bring several.
    ((BASH_REMATCH[1] > 2)) || fail "the screenshot shows no window: $summary"
}
