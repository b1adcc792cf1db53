# shellcheck shell=bash
# Steps of the cases that run tavrino.exe itself. Sourced by those cases.

readonly TAVRINO_TITLE="Tavrino"
# shellcheck disable=SC2034 # the cases use it
readonly WM_CLOSE=0x0010
readonly WM_COMMAND=0x0111

# Starts the program in the background and waits until its main window is shown.
start_tavrino() { # name [arguments...]
    local name="$1"
    shift
    start_program "$name" "$(winpath "$TAVRINO_EXE")" "$@"
    driver wait-window "$TAVRINO_TITLE" 30000 ||
        fail "no main window: $(cat "$CASE_WORK/$name.err")"
}

# Waits for the program started as NAME and compares its full 32-bit exit code.
expect_exit() { # what name code
    finish_program "$2"
    expect_equal "$1" "exit $(printf '0x%08X' "$3") $(($3))" "$(exit_line "$2")"
}

# Runs the program in the foreground, as a second start does, and compares its exit code.
expect_run_exit() { # what code [arguments...]
    local what="$1" code="$2"
    shift 2
    expect_equal "$what" "exit $(printf '0x%08X' "$code") $((code))" \
        "$(driver run "$(winpath "$TAVRINO_EXE")" "$@")"
}

# A real click of the mouse in the middle of a window of one of the program's dialogs (the
# main window unless named), found by its text among the windows it holds or owns.
click() { # window-text [dialog-title]
    require_tool xdotool xdotool
    local dialog="${2:-$TAVRINO_TITLE}" left top right bottom
    read -r left top right bottom < <(driver rect "$dialog" "$1" | tr -d '\r') ||
        fail "no window \"$1\" of \"$dialog\""
    click_at $(((left + right) / 2)) $(((top + bottom) / 2))
}

# xdotool's --sync waits for ever-ish when the pointer is already there, so it is not used:
# the pause lets the move arrive before the press.
click_at() { # x y
    xdotool mousemove "$1" "$2"
    sleep 0.2
    xdotool click 1
}

table() { driver list "$TAVRINO_TITLE" 1000 | tr -d '\r'; }

readonly ABOUT_TITLE="About Tavrino"
readonly ID_APP_ABOUT=57664

# The screen's logical resolution for every program started afterwards in the case's prefix.
set_resolution() { # dots-per-inch
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
    wineserver -w
}

# "rrggbb" of a system colour as the programs of the prefix paint it.
sys_color() { # BTNHIGHLIGHT, HIGHLIGHT, BTNFACE, ...
    driver sys-colors | tr -d '\r' | awk -v name="$1" '$1 == name { print $2 }'
}

client_rect() { driver client-rect "$1" | tr -d '\r'; }
window_rect() { driver rect "$@" | tr -d '\r'; }

# "left top right bottom" of each control, in its dialog's client pixels: as the program's
# window has them, and as the platform places them from the template when nothing moves them.
control_places() { driver child-rects "$1" | tr -d '\r' | awk '$2 != "SysHeader32" { print $(NF-3), $(NF-2), $(NF-1), $NF }'; }
template_places() { probe --layout "$(winpath "$TAVRINO_EXE")" "$1" | tr -d '\r' | awk '{ print $3, $4, $5, $6 }'; }

# The places moved down by a distance.
moved_down() { # distance
    awk -v d="$1" '{ print $1, $2 + d, $3, $4 + d }'
}

# The title strip's height, its separator's rows and the caption's margin at a resolution.
strip_geometry() { # dots-per-inch
    local thickness=$((($1 + 48) / 96))
    echo "$(((24 * $1 + 48) / 96)) $((thickness <= 2 ? thickness : 2)) $(((8 * $1 + 48) / 96))"
}

# --bold: the caption's strokes are a bold face's, and with REGULAR.png (draw_regular_caption)
# thicker than the regular face's of the same size.
check_title_strip() { # title screenshot height lines margin [--bold [REGULAR.png]]
    python3 "$TAVRINO_E2E_SOURCE/harness/title-strip.py" "${@:6}" "$2" "$(client_rect "$1")" \
        "$(sys_color BTNHIGHLIGHT)" "$(sys_color HIGHLIGHT)" "$3" "$4" "$5" ||
        fail "the title strip of \"$1\" at $3 pixels"
}

# The caption in the regular face of the system font's size at a resolution: 12 pixels at
# 96 dpi, in proportion at others, as the device describes its system font.
draw_regular_caption() { # file dots-per-inch text
    driver draw-text "$(winpath "$1")" $(((12 * $2 + 48) / 96)) 400 "$3" ||
        fail "cannot draw \"$3\" in the regular face"
}

check_no_title_strip() { # title screenshot
    python3 "$TAVRINO_E2E_SOURCE/harness/title-strip.py" --none "$2" "$(client_rect "$1")" \
        "$(sys_color HIGHLIGHT)" || fail "\"$1\" paints a title strip"
}

# The about box's caption at one resolution as wide and as high as at another, in proportion
# to the strips' heights: the same font, not one condensed. Both taken by check_title_strip_at.
check_caption_in_proportion() { # dots-per-inch dots-per-inch
    local strips=() dpi height lines
    for dpi in "$@"; do
        read -r height lines <"$CASE_WORK/about-$dpi.strip"
        strips+=("$CASE_WORK/about-$dpi.png" "$(cat "$CASE_WORK/about-$dpi.rect")" "$height" "$lines")
    done
    python3 "$TAVRINO_E2E_SOURCE/harness/title-strip.py" --in-proportion \
        "$(sys_color BTNHIGHLIGHT)" "$(sys_color HIGHLIGHT)" "${strips[@]}" ||
        fail "the about box's caption at $2 dpi is not that at $1 dpi in proportion"
}

# At a resolution, the about box's title strip and its controls moved below it, and the main
# window without a strip, with its list where the template puts it and its columns at their
# fixed widths. --bold: the caption's strokes are a bold face's, thicker than the regular's.
check_title_strip_at() { # dots-per-inch [--bold]
    local dpi="$1" weight=() height lines margin
    read -r height lines margin < <(strip_geometry "$dpi")
    require_tool python3 python3
    set_resolution "$dpi"
    start_tavrino tavrino
    driver screenshot "$(winpath "$CASE_WORK/main.png")"
    check_no_title_strip "$TAVRINO_TITLE" "$CASE_WORK/main.png"
    expect_equal "the main window's list where the template puts it" \
        "$(template_places 129)" "$(control_places "$TAVRINO_TITLE")"
    driver columns "$TAVRINO_TITLE" 1000 | tr -d '\r' >"$CASE_WORK/columns.txt"
    expect_lines "$TAVRINO_E2E_SOURCE/expected/main-window-columns.txt" "$CASE_WORK/columns.txt"

    driver post "$TAVRINO_TITLE" $WM_COMMAND $ID_APP_ABOUT 0
    driver wait-window "$ABOUT_TITLE" 20000
    driver screenshot "$(winpath "$CASE_WORK/about-$dpi.png")"
    client_rect "$ABOUT_TITLE" >"$CASE_WORK/about-$dpi.rect"
    echo "$height $lines" >"$CASE_WORK/about-$dpi.strip"
    if [[ ${2:-} == --bold ]]; then
        draw_regular_caption "$CASE_WORK/regular-$dpi.png" "$dpi" "$ABOUT_TITLE"
        weight=(--bold "$CASE_WORK/regular-$dpi.png")
    fi
    check_title_strip "$ABOUT_TITLE" "$CASE_WORK/about-$dpi.png" "$height" "$lines" "$margin" \
        "${weight[@]}"
    expect_equal "the about box's controls, $height pixels below the template's places" \
        "$(template_places 100 | moved_down "$height")" "$(control_places "$ABOUT_TITLE")"
    driver post "$ABOUT_TITLE" $WM_COMMAND 1 0
    driver wait-gone "$ABOUT_TITLE" 10000
    driver post "$TAVRINO_TITLE" $WM_COMMAND 2 0
    expect_exit "Tavrino closed with Cancel" tavrino 2
}
