# The input-panel button, pressed with the mouse, shows the simulated panel above the menu
# bar, and the main window's bottom edge moves up to the panel's top; pressed again, the
# panel goes and the window reaches down to the menu bar again. With the about box open,
# the about box follows the panel too.

# shellcheck shell=bash
# shellcheck disable=SC2034 # case-body.sh reads REGISTRY
REGISTRY="$TAVRINO_E2E_SOURCE/fixtures/two-ports.reg"
source "$TAVRINO_E2E_SOURCE/harness/program-lib.sh"
source "$TAVRINO_E2E_SOURCE/harness/panel-lib.sh"

bottom_of() { window_rect "$@" | awk '{ print $4 }'; }
top_of() { window_rect "$@" | awk '{ print $2 }'; }

expect_panel_shown() { # what dialog-titles...
    local what="$1" title
    shift
    wait_panel_shown || fail "$what: no input panel"
    for title in "$@"; do
        expect_equal "$what: the bottom of \"$title\" at the panel's top" \
            "$(top_of "$PANEL_TITLE")" "$(bottom_of "$title")"
    done
}

expect_panel_hidden() { # what bar-owner dialog-titles...
    local what="$1" bar_owner="$2" title
    shift 2
    wait_panel_hidden || fail "$what: the input panel stays"
    for title in "$@"; do
        expect_equal "$what: the bottom of \"$title\" at the menu bar's top" \
            "$(top_of "$bar_owner" "Menu Bar")" "$(bottom_of "$title")"
    done
}

run_case() {
    start_tavrino tavrino
    local table_before left_before
    table_before="$(table)"
    left_before="$(window_rect "$TAVRINO_TITLE" | awk '{ print $1, $2, $3 }')"

    press_panel_button "$TAVRINO_TITLE"
    expect_panel_shown "panel shown" "$TAVRINO_TITLE"
    expect_equal "left, top and right of the main window" "$left_before" \
        "$(window_rect "$TAVRINO_TITLE" | awk '{ print $1, $2, $3 }')"
    press_panel_button "$TAVRINO_TITLE"
    expect_panel_hidden "panel hidden" "$TAVRINO_TITLE" "$TAVRINO_TITLE"

    open_about_box
    press_panel_button "$ABOUT_TITLE"
    expect_panel_shown "panel shown over the about box" "$ABOUT_TITLE" "$TAVRINO_TITLE"
    press_panel_button "$ABOUT_TITLE"
    expect_panel_hidden "panel hidden under the about box" "$ABOUT_TITLE" "$ABOUT_TITLE" \
        "$TAVRINO_TITLE"
    close_about_box

    expect_equal "the table after the panel" "$table_before" "$(table)"
    driver post "$TAVRINO_TITLE" $WM_COMMAND 59281 0
    expect_exit "Tavrino closed with the menu bar's Cancel" tavrino 2
}
