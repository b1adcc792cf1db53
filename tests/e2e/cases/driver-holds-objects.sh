# shellcheck shell=bash
# The driver holds a named mutex or event for another program to meet: a second holder
# learns that the name exists, a name held as an event cannot become a mutex (error 6),
# and the name is free again once the holder's time is up or it is killed.

readonly object_name="Tavrino Held"

held() { driver hold "$1" "$object_name" 0; }

run_case() {
    expect_equal "a name nobody holds" "held mutex new" "$(held mutex)"

    start_tool mutex "$TAVRINO_DRIVER" hold mutex "$object_name" 60000
    wait_for_line mutex '^held mutex new$' 20
    expect_equal "a mutex another process holds" "held mutex existing" "$(held mutex)"
    expect_status "an event under a mutex's name" 1 held event
    grep -q "error 6$" "$CASE_WORK/stderr.txt" || fail "event: $(cat "$CASE_WORK/stderr.txt")"
    stop_tool mutex
    expect_equal "the mutex after its holder was killed" "held mutex new" "$(held mutex)"

    start_tool event "$TAVRINO_DRIVER" hold event "$object_name" 60000
    wait_for_line event '^held event new$' 20
    expect_equal "an event another process holds" "held event existing" "$(held event)"
    expect_status "a mutex under an event's name" 1 held mutex
    grep -q "error 6$" "$CASE_WORK/stderr.txt" || fail "mutex: $(cat "$CASE_WORK/stderr.txt")"
    stop_tool event

    start_tool timed "$TAVRINO_DRIVER" hold mutex "$object_name" 1000
    wait_for_line timed '^held mutex new$' 20
    finish_tool timed
    expect_equal "the mutex after its holder's time" "held mutex new" "$(held mutex)"
}
