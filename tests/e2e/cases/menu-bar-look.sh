# The menu bars look like the device's soft-key bar at 96, 120, 131, 144 and 192 dpi: flat,
# the main window's Done and Cancel labels whole at the bar's two ends (as wide as their text's
# ink drawn unclipped) with the input-panel button between them as a small keyboard picture;
# the about box's empty bar shows that picture alone.
# shellcheck shell=bash
# shellcheck disable=SC2034 # run-case.sh reads CASE_SECONDS, case-body.sh REGISTRY
CASE_SECONDS=150

REGISTRY="$TAVRINO_E2E_SOURCE/fixtures/two-ports.reg"
source "$TAVRINO_E2E_SOURCE/harness/program-lib.sh"

check_bar() { # dialog-title screenshot kind [left-label right-label]
    local inks=() label
    for label in "${@:4}"; do
        inks+=("$(driver text-ink "$label" | tr -d '\r')")
    done
    python3 "$TAVRINO_E2E_SOURCE/harness/menu-bar-look.py" "$2" \
        "$(window_rect "$1" "Menu Bar")" "$(sys_color BTNFACE)" "$3" "${inks[@]}" ||
        fail "the menu bar of \"$1\" at $dpi dpi does not look like the device's ($3)"
}

check_bars_at() { # dots-per-inch
    local dpi="$1"
    set_resolution "$1"
    start_tavrino tavrino
    driver screenshot "$(winpath "$CASE_WORK/main-$1.png")"
    check_bar "$TAVRINO_TITLE" "$CASE_WORK/main-$1.png" soft-keys Done Cancel
    driver post "$TAVRINO_TITLE" $WM_COMMAND $ID_APP_ABOUT 0
    driver wait-window "$ABOUT_TITLE" 20000 >/dev/null
    driver screenshot "$(winpath "$CASE_WORK/about-$1.png")"
    check_bar "$ABOUT_TITLE" "$CASE_WORK/about-$1.png" input-panel-only
    driver post "$ABOUT_TITLE" $WM_COMMAND 1 0
    driver wait-gone "$ABOUT_TITLE" 10000 >/dev/null
    driver post "$TAVRINO_TITLE" $WM_COMMAND 2 0
    expect_exit "Tavrino closed with Cancel at $1 dpi" tavrino 2
}

run_case() {
    require_tool python3 python3
    local dpi
    for dpi in 96 120 131 144 192; do
        check_bars_at "$dpi"
    done
}
