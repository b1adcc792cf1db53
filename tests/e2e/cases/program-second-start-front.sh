# A second start brings the running instance to the front, as the device does for the
# window handle with its lowest bit set: with another program's window in front, the main
# window is the foreground window afterwards and shows over the other; with the about box
# open, the about box is, and shows over both. Every second start ends with 1.

# shellcheck shell=bash
# shellcheck disable=SC2034 # case-body.sh reads REGISTRY
REGISTRY="$TAVRINO_E2E_SOURCE/fixtures/main-window.reg"
source "$TAVRINO_E2E_SOURCE/harness/program-lib.sh"

readonly OTHER_TITLE="Sample Front"
readonly WM_APP=0x8000
# Inside the other window (at 0 0, 320 x 240) and inside the program's full-screen dialogs.
readonly OVERLAP_POINT="160 120"

put_other_in_front() {
    driver activate "$OTHER_TITLE" || fail "the other window could not be brought in front"
    driver wait-window-at $OVERLAP_POINT "$OTHER_TITLE" 5000 || fail "the other window shows behind"
}

expect_in_front() { # what title
    driver wait-foreground "$2" 5000 || fail "$1: \"$2\" is not the foreground window"
    driver wait-window-at $OVERLAP_POINT "$2" 5000 || fail "$1: \"$2\" does not show on top"
}

run_case() {
    start_tavrino tavrino
    start_program other "$(winpath "$TAVRINO_SAMPLE_WINDOW")" "$OTHER_TITLE"
    driver wait-window "$OTHER_TITLE" 20000 >/dev/null

    put_other_in_front
    expect_run_exit "a second start" 1
    expect_in_front "after a second start" "$TAVRINO_TITLE"

    driver post "$TAVRINO_TITLE" $WM_COMMAND $ID_APP_ABOUT 0
    driver wait-window "$ABOUT_TITLE" 20000 >/dev/null
    put_other_in_front
    expect_run_exit "a second start with the about box open" 1 abc
    expect_in_front "after a second start with the about box open" "$ABOUT_TITLE"

    driver post "$ABOUT_TITLE" $WM_COMMAND 1 0
    driver wait-gone "$ABOUT_TITLE" 10000 >/dev/null
    driver post "$TAVRINO_TITLE" $WM_COMMAND 1 0
    expect_exit "Tavrino closed with OK" tavrino 1
    driver post "$OTHER_TITLE" $WM_APP 0 0
    finish_program other
}
