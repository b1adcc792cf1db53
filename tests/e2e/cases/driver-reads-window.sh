# shellcheck shell=bash
# The driver against a window whose contents are known: it waits for the window, reads
# the sorted list across processes (texts beyond ASCII, an empty cell), sends and posts
# messages, and reads an exit code that needs all 32 bits.

readonly title="Sample Ports"
readonly WM_GETTEXTLENGTH=0x000E
readonly WM_APP=0x8000

run_case() {
    start_program sample "$(winpath "$TAVRINO_SAMPLE_WINDOW")" "$title"
    driver wait-window "$title" 20000

    driver list "$title" 1000 >"$CASE_WORK/list.txt"
    expect_lines "$TAVRINO_E2E_SOURCE/expected/sample-list.txt" "$CASE_WORK/list.txt"

    expect_equal "length of the title" "${#title}" \
        "$(driver send "$title" $WM_GETTEXTLENGTH 0 0)"

    driver post "$title" $WM_APP 0x80070057 0
    finish_program sample
    expect_equal "exit of the sample window" "exit 0x80070057 2147942487" "$(exit_line sample)"
}
