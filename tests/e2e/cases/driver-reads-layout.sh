# shellcheck shell=bash
# The driver reads how a window is laid out: the list control's columns with their widths
# and alignment, where the window and the windows belonging to it are on the screen
# (children, an owned popup and the popup's children), and where each control sits in
# the window's client area.

readonly title="Sample Layout"

expect_rect() { # what expected-rect rect-arguments...
    local what="$1" expected="$2"
    shift 2
    expect_equal "$what" "$expected" "$(driver rect "$title" "$@")"
}

run_case() {
    start_program sample "$(winpath "$TAVRINO_SAMPLE_WINDOW")" "$title"
    driver wait-window "$title" 20000

    driver columns "$title" 1000 >"$CASE_WORK/columns.txt"
    expect_lines "$TAVRINO_E2E_SOURCE/expected/sample-columns.txt" "$CASE_WORK/columns.txt"
    driver child-rects "$title" >"$CASE_WORK/child-rects.txt"
    expect_lines "$TAVRINO_E2E_SOURCE/expected/sample-child-rects.txt" \
        "$CASE_WORK/child-rects.txt"

    # Where the sample puts its windows; the popup's one-pixel border moves its button.
    expect_rect "the window" "0 0 320 240"
    expect_rect "the owned popup" "100 300 300 340" "Sample Bar"
    expect_rect "the popup's button" "111 306 191 336" "Done"
    expect_status "a text no window has" 1 driver rect "$title" "Nowhere"

    # The child's screen rectangle is its client rectangle moved by the window's frame.
    local left top right bottom
    read -r left top right bottom <<<"$(driver rect "$title" "Apply")"
    expect_equal "size of the button" "80x24" "$((right - left))x$((bottom - top))"
    ((left > 10 && left <= 20 && top > 170 && top <= 210)) ||
        fail "the button is at $left $top on the screen: not inside the window's frame"

    expect_status "wait-gone while the window is open" 1 driver wait-gone "$title" 300
    driver post "$title" 0x8000 0 0
    finish_program sample
    driver wait-gone "$title" 5000
}
