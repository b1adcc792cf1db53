# The about command opens "About Tavrino" over the main window, whatever its notification
# code: the icon, "Tavrino v1.0" and the notice under a painted title strip. Done and the
# menu-bar commands close it, the main window stays open with the same table, and a second
# opening looks the same as the first.

# shellcheck shell=bash
# shellcheck disable=SC2034 # case-body.sh reads REGISTRY
REGISTRY="$TAVRINO_E2E_SOURCE/fixtures/main-window.reg"
source "$TAVRINO_E2E_SOURCE/harness/program-lib.sh"

readonly closings=(
    # about-command wParam, how the box is closed
    "$ID_APP_ABOUT post:1"
    "$((ID_APP_ABOUT | 1 << 16)) post:59280"
    "$ID_APP_ABOUT post:59281"
    "$ID_APP_ABOUT post:2"
    "$ID_APP_ABOUT click:ok"
)

open_about() { # wParam
    driver post "$TAVRINO_TITLE" $WM_COMMAND "$1" 0
    driver wait-window "$ABOUT_TITLE" 20000 || fail "command $1 opened no about box"
}

close_about() { # post:COMMAND or click:TEXT
    case "$1" in
    post:*) driver post "$ABOUT_TITLE" $WM_COMMAND "${1#post:}" 0 ;;
    click:*)
        local left top right bottom
        read -r left top right bottom < <(window_rect "$ABOUT_TITLE" "${1#click:}")
        click_at $(((left + right) / 2)) $(((top + bottom) / 2))
        ;;
    esac
    driver wait-gone "$ABOUT_TITLE" 10000 || fail "$1 did not close the about box"
}

run_case() {
    require_tool xdotool xdotool
    start_tavrino tavrino
    local before row command closing
    before="$(table)"
    for row in "${closings[@]}"; do
        read -r command closing <<<"$row"
        open_about "$command"
        driver child-rects "$ABOUT_TITLE" | tr -d '\r' >"$CASE_WORK/about-controls.txt"
        expect_lines "$TAVRINO_E2E_SOURCE/expected/about-box-controls.txt" \
            "$CASE_WORK/about-controls.txt"
        driver screenshot "$(winpath "$CASE_WORK/about-$closing.png")"
        close_about "$closing"
        driver wait-window "$TAVRINO_TITLE" 0 || fail "closing the box with $closing closed Tavrino"
        expect_equal "the table after the about box ($closing)" "$before" "$(table)"
    done
    cmp -s "$CASE_WORK/about-post:1.png" "$CASE_WORK/about-post:59281.png" ||
        fail "the about box looked different the second time"
    driver post "$TAVRINO_TITLE" $WM_COMMAND 1 0
    expect_exit "Tavrino closed with OK after the about boxes" tavrino 1
}
