# The input-panel button, pressed with the mouse, shows the simulated panel above the menu
# bar, and the main window's bottom edge moves up to the panel's top; pressed again, the
# panel goes and the window reaches down to the menu bar again. With the about box open,
# the about box follows the panel too.

# shellcheck shell=bash
# shellcheck disable=SC2034 # case-body.sh reads REGISTRY
REGISTRY="$TAVRINO_E2E_SOURCE/fixtures/two-ports.reg"
source "$TAVRINO_E2E_SOURCE/harness/program-lib.sh"

readonly panel_title="Keyboard"

# The panel is hidden, not destroyed, when it goes down.
wait_hidden() { # title
    local try
    for try in $(seq 50); do
        driver wait-window "$1" 0 2>/dev/null || return 0
        sleep 0.2
    done
    return 1
}

bottom_of() { window_rect "$@" | awk '{ print $4 }'; }
top_of() { window_rect "$@" | awk '{ print $2 }'; }

press_panel_button() { # dialog-title
    click "Input Panel" "$1"
}

expect_panel_shown() { # what dialog-titles...
    local what="$1" title
    shift
    driver wait-window "$panel_title" 10000 || fail "$what: no input panel"
    for title in "$@"; do
        expect_equal "$what: the bottom of \"$title\" at the panel's top" \
            "$(top_of "$panel_title")" "$(bottom_of "$title")"
    done
}

expect_panel_hidden() { # what bar-owner dialog-titles...
    local what="$1" bar_owner="$2" title
    shift 2
    wait_hidden "$panel_title" || fail "$what: the input panel stays"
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

    driver post "$TAVRINO_TITLE" $WM_COMMAND $ID_APP_ABOUT 0
    driver wait-window "$ABOUT_TITLE" 20000
    press_panel_button "$ABOUT_TITLE"
    expect_panel_shown "panel shown over the about box" "$ABOUT_TITLE" "$TAVRINO_TITLE"
    press_panel_button "$ABOUT_TITLE"
    expect_panel_hidden "panel hidden under the about box" "$ABOUT_TITLE" "$ABOUT_TITLE" \
        "$TAVRINO_TITLE"
    driver post "$ABOUT_TITLE" $WM_COMMAND 1 0
    driver wait-gone "$ABOUT_TITLE" 10000

    expect_equal "the table after the panel" "$table_before" "$(table)"
    driver post "$TAVRINO_TITLE" $WM_COMMAND 59281 0
    expect_exit "Tavrino closed with the menu bar's Cancel" tavrino 2
}
