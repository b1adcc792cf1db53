# shellcheck shell=bash
# Steps of the cases that press the input-panel button. Sourced after program-lib.sh.

readonly PANEL_TITLE="Keyboard"

press_panel_button() { # dialog-title
    click "Input Panel" "$1"
}

wait_panel_shown() {
    driver wait-window "$PANEL_TITLE" 10000 >/dev/null
}

# The panel is hidden, not destroyed, when it goes down.
wait_panel_hidden() {
    local _
    for _ in $(seq 50); do
        driver wait-window "$PANEL_TITLE" 0 >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    return 1
}

take_screenshot() { # name
    driver screenshot "$(winpath "$CASE_WORK/$1.png")"
}

same_picture() { # expected-name actual-name ["left top right bottom"]
    python3 "$TAVRINO_E2E_SOURCE/harness/same-picture.py" "$CASE_WORK/$1.png" \
        "$CASE_WORK/$2.png" ${3:+"$3"} 2>"$CASE_WORK/picture.err"
}

# A screenshot once the screen has stopped changing: the program may still be painting.
take_settled_screenshot() { # name
    local _
    take_screenshot "$1"
    for _ in $(seq 15); do
        take_screenshot "$1-next"
        same_picture "$1" "$1-next" && return 0
        mv "$CASE_WORK/$1-next.png" "$CASE_WORK/$1.png"
        sleep 0.2
    done
    fail "the screen keeps changing: $(cat "$CASE_WORK/picture.err")"
}

# The screen shows in RECT (by default everywhere) what the screenshot NAME showed; it is
# taken again for a few seconds before this fails, as the program may still be painting.
expect_picture() { # what name ["left top right bottom"]
    local _
    for _ in $(seq 15); do
        take_screenshot "$2-again"
        same_picture "$2" "$2-again" "${3:-}" && return 0
        sleep 0.2
    done
    fail "$1: not the picture \"$2\"${3:+ in $3}: $(cat "$CASE_WORK/picture.err");" \
        "see $CASE_WORK/$2-again.png"
}

open_about_box() {
    driver post "$TAVRINO_TITLE" $WM_COMMAND $ID_APP_ABOUT 0
    driver wait-window "$ABOUT_TITLE" 20000 >/dev/null
}

close_about_box() {
    driver post "$ABOUT_TITLE" $WM_COMMAND 1 0
    driver wait-gone "$ABOUT_TITLE" 10000 >/dev/null
}

# The about box's title strip, its caption on the strip's own colour, on a screenshot.
check_about_strip() { # dots-per-inch screenshot-name
    local height lines margin
    read -r height lines margin < <(strip_geometry "$1")
    check_title_strip "$ABOUT_TITLE" "$CASE_WORK/$2.png" "$height" "$lines" "$margin"
}

# At a resolution: the main window looks the same before the panel shows and after it
# hides, also when the panel was shown and hidden over the about box; with the panel shown,
# what is left of its client area above the panel (the list's visible part) is drawn as
# before. Its frame's bottom edge moves up with it. The about box too looks the same after
# the panel was shown and hidden over it, its caption on the strip's colour before and after.
check_panel_pictures_at() { # dots-per-inch
    set_resolution "$1"
    start_tavrino tavrino
    take_settled_screenshot before
    press_panel_button "$TAVRINO_TITLE"
    wait_panel_shown || fail "no input panel"
    local above_panel
    above_panel="$(client_rect "$TAVRINO_TITLE")"
    expect_picture "the main window's client area above the panel" before "$above_panel"
    take_settled_screenshot shown
    press_panel_button "$TAVRINO_TITLE"
    wait_panel_hidden || fail "the input panel stays"
    expect_picture "the screen after the panel hides" before

    open_about_box
    take_settled_screenshot about
    check_about_strip "$1" about
    press_panel_button "$ABOUT_TITLE"
    wait_panel_shown || fail "no input panel over the about box"
    press_panel_button "$ABOUT_TITLE"
    wait_panel_hidden || fail "the input panel stays over the about box"
    expect_picture "the about box after the panel hides over it" about
    check_about_strip "$1" about-again
    close_about_box
    expect_picture "the screen after the about box, the panel shown and hidden in it" before

    open_about_box
    press_panel_button "$ABOUT_TITLE"
    wait_panel_shown || fail "no input panel over the about box"
    close_about_box
    expect_picture "the screen after the about box, the panel left shown" shown
    press_panel_button "$TAVRINO_TITLE"
    wait_panel_hidden || fail "the input panel stays"
    expect_picture "the screen after the panel hides, the about box gone" before

    driver post "$TAVRINO_TITLE" $WM_COMMAND 59281 0
    expect_exit "Tavrino closed with the menu bar's Cancel" tavrino 2
}
