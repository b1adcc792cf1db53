# The menu bar's buttons as a person sees them while holding the mouse down on each, at 96
# and 192 dpi: the input-panel button is 36 pixels wide at 96 dpi (in proportion at others)
# in the bar's middle, the soft keys share what is left, and each button lies 1 pixel inside
# its share, below the line along the bar's top. Let go elsewhere, nothing is pressed.
# shellcheck shell=bash
# shellcheck disable=SC2034 # run-case.sh reads CASE_SECONDS, case-body.sh REGISTRY
CASE_SECONDS=120

REGISTRY="$TAVRINO_E2E_SOURCE/fixtures/two-ports.reg"
source "$TAVRINO_E2E_SOURCE/harness/program-lib.sh"

# On the 640-pixel-wide screen: the bar is 26 pixels high at 96 dpi, its line 1; 52 and 2 at
# 192 dpi.
readonly pressed_faces=(
    # dpi | button | its face, pressed: left top right bottom on the bar (right and bottom
    #                the first pixels beyond)
    "96|Done|1 2 301 25"
    "96|Input Panel|303 2 337 25"
    "96|Cancel|339 2 639 25"
    "192|Done|1 3 283 51"
    "192|Input Panel|285 3 355 51"
    "192|Cancel|357 3 639 51"
)

# The pressed face on the bar once it is other than BEFORE ("none" when there is none): the
# program may still be painting.
face_after() { # before name bar highlight
    local screenshot="$CASE_WORK/$2.png" face _
    for _ in $(seq 25); do
        driver screenshot "$(winpath "$screenshot")"
        face="$(python3 "$TAVRINO_E2E_SOURCE/harness/pressed-face.py" "$screenshot" "$3" "$4")" ||
            fail "the bar in $screenshot: $face"
        [[ $face == "$1" ]] || break
        sleep 0.2
    done
    echo "$face"
}

check_pressed_face() { # dpi button expected-face
    local bar highlight left top right bottom bar_top face
    bar="$(window_rect "$TAVRINO_TITLE" "Menu Bar")"
    read -r _ bar_top _ _ <<<"$bar"
    highlight="$(sys_color HIGHLIGHT)"
    read -r left top right bottom < <(window_rect "$TAVRINO_TITLE" "$2") ||
        fail "no button \"$2\" on the menu bar"
    xdotool mousemove $(((left + right) / 2)) $(((top + bottom) / 2))
    sleep 0.2
    xdotool mousedown 1
    face="$(face_after none "$1-${2// /-}" "$bar" "$highlight")"
    # Let go above the bar: no click.
    xdotool mousemove $(((left + right) / 2)) $((bar_top - 40))
    sleep 0.2
    xdotool mouseup 1
    expect_equal "the face of $2 pressed at $1 dpi (see $CASE_WORK/$1-${2// /-}.png)" "$3" "$face"
    expect_equal "the bar at $1 dpi once let go" none \
        "$(face_after "$face" "$1-${2// /-}-let-go" "$bar" "$highlight")"
}

run_case() {
    require_tool python3 python3
    require_tool xdotool xdotool
    local row dpi button face started=""
    for row in "${pressed_faces[@]}"; do
        IFS='|' read -r dpi button face <<<"$row"
        if [[ $dpi != "$started" ]]; then
            [[ -z $started ]] || close_with_cancel "$started"
            set_resolution "$dpi"
            start_tavrino tavrino
            started="$dpi"
        fi
        check_pressed_face "$dpi" "$button" "$face"
    done
    close_with_cancel "$started"
}

# Cancel's code, not Done's: no press above was taken for a click.
close_with_cancel() { # dpi
    driver post "$TAVRINO_TITLE" $WM_COMMAND 2 0
    expect_exit "Tavrino closed with Cancel at $1 dpi" tavrino 2
}
