# shellcheck shell=bash
# The desktop stand-in for the Pocket PC shell, met with the mouse as a person meets it:
# a dialog set up as the program's are fills the screen but for the menu bar along the
# bottom, with Done and Cancel at its two ends and the input-panel button's small picture
# between them; the bar's Done and Cancel and the title bar's ok send their commands; the
# input-panel button shows and hides a keyboard above the bar and tells the dialog, which
# follows it, and it stays the active window; the ok button, in front of the caption, follows
# the dialog when it is dragged by it; what the dialog owned goes away with it.
# The screen is 640x480 at 96 dpi: the bar is 26 pixels high, the panel 80.

readonly title="Shell Sample"
readonly screen_rect="0 0 640 480"
readonly dialog_rect="0 0 640 454"
readonly bar_rect="0 454 640 480"
readonly panel_rect="0 374 640 454"
readonly panel_line="settingchange 224 sip on visible 0 0 640 374 panel $panel_rect"
readonly no_panel_line="settingchange 224 sip off visible $dialog_rect panel $panel_rect"
source "$TAVRINO_E2E_SOURCE/harness/x-windows.sh"

# Waits up to 10 s for the window to be where it should (nothing: not shown).
expect_x_rect() { # what title expected
    local actual=""
    for _ in $(seq 100); do
        actual="$(x_rect "$2")"
        [[ $actual == "$3" ]] && return 0
        sleep 0.1
    done
    fail "$1: expected '$3', got '${actual:-not shown}'"
}

# The rectangle of a window of the sample's dialog or of a window it owns, by its text.
owned_rect() { driver rect "$title" "$1" | tr -d '\r'; }

# A move to where the pointer already is never completes, so it is left out.
click_at() { # x y
    if [[ "$(xdotool getmouselocation)" != "x:$1 y:$2 "* ]]; then
        xdotool mousemove --sync "$1" "$2"
    fi
    xdotool click 1
}

click_middle() { # "left top right bottom"
    local left top right bottom
    read -r left top right bottom <<<"$1"
    click_at $(((left + right) / 2)) $(((top + bottom) / 2))
}

# Left, top, right, bottom must lie inside the outer rectangle.
expect_inside() { # what "inner" "outer"
    local -a inner outer
    read -ra inner <<<"$2"
    read -ra outer <<<"$3"
    ((inner[0] >= outer[0] && inner[1] >= outer[1] && inner[2] <= outer[2] &&
        inner[3] <= outer[3] && inner[0] < inner[2] && inner[1] < inner[3])) ||
        fail "$1: $2 is not inside $3"
}

start_sample() {
    start_program shell "$(winpath "$TAVRINO_SHELL_SAMPLE")"
    driver wait-window "$title" 20000 >/dev/null
    wait_for_line shell "^init dialog 1$" 10
}

# Ends the sample by the press; its command reaches the dialog, and the exit code is it.
expect_end() { # what expected-command-line expected-exit-code
    wait_for_line shell "^$2\$" 10
    finish_program shell
    expect_equal "$1: exit" "exit $(printf '0x%08X' "$3") $3" "$(tail -n 1 "$CASE_WORK/shell.out")"
    # In whatever order the platform stacks them.
    expect_equal "$1: what the dialog owned" "TavrinoMenuBar TavrinoShellButton" \
        "$(sed -n 's/^owned before close: //p' "$CASE_WORK/shell.out" | tr ' ' '\n' | sort |
            paste -sd ' ')"
    expect_equal "$1: what it owned left after it closed" "none" \
        "$(sed -n 's/^left after close: //p' "$CASE_WORK/shell.out")"
}

check_set_up() {
    expect_x_rect "the dialog fills the screen but for the bar" "$title" "$dialog_rect"
    expect_x_rect "the menu bar along the bottom of the screen" "Menu Bar" "$bar_rect"
    wait_for_line shell "^menu bar 1 made$" 1
    wait_for_line shell "^missing definition 0 bar none$" 1
    wait_for_line shell "^sip info of the wrong size 0 error 87$" 1

    local done_rect cancel_rect sip_rect ok_rect
    done_rect="$(owned_rect Done)"
    cancel_rect="$(owned_rect Cancel)"
    sip_rect="$(owned_rect "Input Panel")"
    expect_inside "Done, the left soft key" "$done_rect" "0 454 320 480"
    expect_inside "Cancel, the right soft key" "$cancel_rect" "320 454 640 480"
    expect_inside "the input-panel button, between them" "$sip_rect" "$bar_rect"
    local -a sip done_button cancel
    read -ra sip <<<"$sip_rect"
    read -ra done_button <<<"$done_rect"
    read -ra cancel <<<"$cancel_rect"
    ((sip[0] < 320 && sip[2] > 320)) || fail "the input-panel button is not in the middle: $sip_rect"
    ((sip[2] - sip[0] <= 40 && sip[0] + sip[2] - 640 <= 1 && 640 - sip[0] - sip[2] <= 1)) ||
        fail "the input-panel button is not a small picture's room centred on the bar: $sip_rect"
    ((done_button[0] <= 2)) || fail "Done does not begin at the bar's left end: $done_rect"
    ((cancel[2] >= 638)) || fail "Cancel does not end at the bar's right end: $cancel_rect"

    ok_rect="$(owned_rect ok)"
    expect_equal "the ok button is a popup of its own" "$ok_rect" "$(x_rect ok)"
    expect_inside "the ok button, over the right end of the caption" "$ok_rect" "600 0 640 30"
    expect_above "the ok button in front of the caption" ok "$title"
    expect_above "the menu bar in front of the dialog" "Menu Bar" "$title"
}

# Two presses of the input-panel button: shown, announced and followed; then hidden.
check_input_panel() {
    local sip_rect
    sip_rect="$(owned_rect "Input Panel")"
    click_middle "$sip_rect"
    wait_for_line shell "^$panel_line\$" 10
    driver wait-foreground "$title" 2000 >/dev/null || fail "pressing the bar took the activation"
    expect_x_rect "the input panel just above the bar" "Keyboard" "$panel_rect"
    expect_x_rect "the dialog ends above the panel" "$title" "0 0 640 374"
    expect_x_rect "the bar stays" "Menu Bar" "$bar_rect"

    click_middle "$sip_rect"
    wait_for_line shell "^$no_panel_line\$" 10
    expect_x_rect "the input panel hidden" "Keyboard" ""
    expect_x_rect "the dialog down to the bar again" "$title" "$dialog_rect"
}

# Dragging the caption moves the dialog; the ok button comes along, the bar stays. The
# move keeps the ok button on the screen, for the press that follows.
check_ok_follows() {
    local ok_before
    ok_before="$(x_rect ok)"
    xdotool mousemove --sync 200 10 mousedown 1 mousemove 180 30 mousemove 150 50 sleep 0.3 mouseup 1
    expect_x_rect "the dialog dragged by -50, 40" "$title" "-50 40 590 494"
    local -a ok
    read -ra ok <<<"$ok_before"
    expect_x_rect "the ok button followed the dialog" ok \
        "$((ok[0] - 50)) $((ok[1] + 40)) $((ok[2] - 50)) $((ok[3] + 40))"
    expect_x_rect "the bar stays along the bottom" "Menu Bar" "$bar_rect"
}

# The button, the line the dialog prints for its command, and the exit code.
readonly presses=(
    "Done|command 59280 code 0 from TavrinoMenuBar|59280"
    "Cancel|command 59281 code 0 from TavrinoMenuBar|59281"
    "ok|command 1 code 0 from TavrinoShellButton|1"
)

run_case() {
    require_tool xdotool xdotool
    expect_equal "screen" "$screen_rect" "0 0 $(xdotool getdisplaygeometry)"

    start_sample
    check_set_up
    check_input_panel
    check_ok_follows
    click_middle "$(x_rect ok)"
    expect_end "ok after a drag" "command 1 code 0 from TavrinoShellButton" 1

    local press button line code
    for press in "${presses[@]}"; do
        IFS='|' read -r button line code <<<"$press"
        start_sample
        click_middle "$(owned_rect "$button")"
        expect_end "$button" "$line" "$code"
    done
}
