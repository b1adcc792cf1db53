# A second start brings the running instance to the front, as the device does for the
# window handle with its lowest bit set: with another program's window in front, the main
# window is the foreground window afterwards and the screen shows it whole, as it showed
# before the other came in front; with the about box open, the about box is, and the screen
# shows it whole over both. Every second start ends with 1. A click on the part of the main
# window that the other leaves shown brings it to the front whole too. At 96 and 192 dpi.

# shellcheck shell=bash
# shellcheck disable=SC2034 # case-body.sh reads REGISTRY
REGISTRY="$TAVRINO_E2E_SOURCE/fixtures/main-window.reg"
source "$TAVRINO_E2E_SOURCE/harness/program-lib.sh"
source "$TAVRINO_E2E_SOURCE/harness/panel-lib.sh"

readonly OTHER_TITLE="Sample Front"
readonly WM_APP=0x8000
# Inside the other window (at 0 0, 320 x 240) and inside the program's full-screen dialogs.
readonly OVERLAP_POINT="160 120"
# Outside the other window, on neither the list nor the bars of the main window.
readonly CLICK_POINT="600 300"

put_other_in_front() {
    driver activate "$OTHER_TITLE" || fail "the other window could not be brought in front"
    driver wait-window-at $OVERLAP_POINT "$OTHER_TITLE" 5000 || fail "the other window shows behind"
}

# The foreground window, and the screen as it was with that window in front of all.
expect_in_front() { # what title screenshot-name
    driver wait-foreground "$2" 5000 || fail "$1: \"$2\" is not the foreground window"
    driver wait-window-at $OVERLAP_POINT "$2" 5000 || fail "$1: \"$2\" does not show on top"
    expect_picture "$1: \"$2\" whole on top" "$3"
}

check_front_at() { # dots-per-inch
    set_resolution "$1"
    start_tavrino tavrino
    take_settled_screenshot "main-$1"
    start_program other "$(winpath "$TAVRINO_SAMPLE_WINDOW")" "$OTHER_TITLE"
    driver wait-window "$OTHER_TITLE" 20000 >/dev/null

    put_other_in_front
    expect_run_exit "a second start" 1
    expect_in_front "after a second start at $1 dpi" "$TAVRINO_TITLE" "main-$1"
    put_other_in_front
    click_at $CLICK_POINT
    expect_in_front "after a click on the main window at $1 dpi" "$TAVRINO_TITLE" "main-$1"

    open_about_box
    take_settled_screenshot "about-$1"
    put_other_in_front
    expect_run_exit "a second start with the about box open" 1 abc
    expect_in_front "after a second start with the about box open at $1 dpi" "$ABOUT_TITLE" \
        "about-$1"

    close_about_box
    driver post "$TAVRINO_TITLE" $WM_COMMAND 1 0
    expect_exit "Tavrino closed with OK" tavrino 1
    driver post "$OTHER_TITLE" $WM_APP 0 0
    finish_program other
}

run_case() {
    require_tool python3 python3
    require_tool xdotool xdotool
    check_front_at 96
    check_front_at 192
}
