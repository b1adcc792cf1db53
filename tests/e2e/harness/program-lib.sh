# Steps of the cases that run tavrino.exe itself. Sourced by those cases.

readonly TAVRINO_TITLE="Tavrino"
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

# A real click of the mouse in the middle of a window of the program: the main window's
# own, or one that belongs to it, found by its text.
click() { # window-text
    require_tool xdotool xdotool
    local left top right bottom
    read -r left top right bottom < <(driver rect "$TAVRINO_TITLE" "$1" | tr -d '\r') ||
        fail "no window \"$1\" of the main window"
    xdotool mousemove --sync $(((left + right) / 2)) $(((top + bottom) / 2)) click 1
}

table() { driver list "$TAVRINO_TITLE" 1000 | tr -d '\r'; }
