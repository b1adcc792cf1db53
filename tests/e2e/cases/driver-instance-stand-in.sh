# shellcheck shell=bash
# The instance stand-in, the running instance that a second start of the program hands
# its command line to, reports each record and each activation as it gets it; the driver
# hands it records, brings windows to the front and sees which one is there. The stand-in
# holds its mutex while it runs, and ends with 0 on WM_CLOSE and on WM_APP.

readonly title="Tavrino"
readonly other="Sample Front"
readonly WM_CLOSE=0x0010
readonly WM_APP=0x8000

held_mutex() { driver hold mutex "$title" 0; }

hand_over() {
    start_tool stand-in "$TAVRINO_INSTANCE_STAND_IN" "$title" "$title"
    driver wait-window "$title" 20000
    driver wait-foreground "$title" 5000
    expect_equal "its mutex while it runs" "held mutex existing" "$(held_mutex)"

    start_program other "$(winpath "$TAVRINO_SAMPLE_WINDOW")" "$other"
    driver wait-window "$other" 20000
    driver wait-foreground "$other" 5000
    # The stand-in answers 1, so the driver shows the receiver's result.
    expect_equal "result of a record" 1 "$(driver copydata "$title" abc)"
    driver copydata "$title" "" >/dev/null
    driver copydata "$title" '-x "a b" ü' >/dev/null
    driver copydata "$title" abc 7 6 >/dev/null

    driver activate "$title"
    driver wait-foreground "$title" 5000
    driver post "$title" $WM_CLOSE 0 0
    finish_tool stand-in
    driver wait-gone "$title" 5000
    expect_lines "$TAVRINO_E2E_SOURCE/expected/stand-in-hand-over.txt" \
        "$CASE_WORK/stand-in.out"
    expect_equal "the mutex once it ended" "held mutex new" "$(held_mutex)"

    driver post "$other" $WM_APP 0 0
    finish_program other
}

# Without a mutex of its own it holds none; with one already held it says so.
mutex_lines() {
    start_tool bare "$TAVRINO_INSTANCE_STAND_IN" "$title"
    driver wait-window "$title" 20000
    expect_equal "the mutex of a stand-in without one" "held mutex new" "$(held_mutex)"
    driver post "$title" $WM_APP 0 0
    finish_tool bare
    expect_equal "first line without a mutex" "activate WA_ACTIVE" \
        "$(head -n 1 "$CASE_WORK/bare.out")"

    start_tool holder "$TAVRINO_DRIVER" hold mutex "$title" 60000
    wait_for_line holder '^held mutex new$' 20
    start_tool second "$TAVRINO_INSTANCE_STAND_IN" "$title" "$title"
    wait_for_line second '^mutex existing$' 20
    driver wait-window "$title" 20000
    driver post "$title" $WM_APP 0 0
    finish_tool second
    stop_tool holder
}

run_case() {
    hand_over
    mutex_lines
}
