# On a screen without a window manager the program's windows stay in front of what they
# belong to: the title bar's ok button in front of the main window's caption, the about box
# in front of the main window and its own ok button in front of it. Each window shown is
# marked shown, as a window manager would mark it, which is what Wine waits for before it
# hides a window; the closed about box is no longer shown.

# shellcheck shell=bash
# shellcheck disable=SC2034 # case-body.sh reads REGISTRY
REGISTRY="$TAVRINO_E2E_SOURCE/fixtures/two-ports.reg"
source "$TAVRINO_E2E_SOURCE/harness/program-lib.sh"
source "$TAVRINO_E2E_SOURCE/harness/x-windows.sh"

run_case() {
    require_tool xdotool xdotool
    require_tool xwininfo x11-utils
    require_tool xprop x11-utils
    start_tavrino tavrino
    expect_above "the main window's ok button" ok "$TAVRINO_TITLE"
    expect_wm_state "the main window" "$TAVRINO_TITLE" Normal

    driver post "$TAVRINO_TITLE" $WM_COMMAND $ID_APP_ABOUT 0
    driver wait-window "$ABOUT_TITLE" 20000 || fail "no about box"
    expect_above "the about box over the main window" "$ABOUT_TITLE" "$TAVRINO_TITLE"
    expect_above "the about box's ok button" ok "$ABOUT_TITLE"
    expect_wm_state "the about box" "$ABOUT_TITLE" Normal
    expect_wm_state "the main window under the about box" "$TAVRINO_TITLE" Normal

    click ok "$ABOUT_TITLE"
    driver wait-gone "$ABOUT_TITLE" 10000 || fail "the about box's ok did not close it"
    expect_wm_state "the closed about box" "$ABOUT_TITLE" "not shown"
    expect_above "the main window's ok button after the about box" ok "$TAVRINO_TITLE"
    driver post "$TAVRINO_TITLE" $WM_COMMAND 1 0
    expect_exit "Tavrino closed with OK" tavrino 1
}
