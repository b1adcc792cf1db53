# shellcheck shell=bash
# When the name "Tavrino" is taken: by an object that is not a mutex, the program ends with
# 0x80070057; by a mutex whose holder shows no window, it tries for about 2.5 seconds and then
# runs as a full instance without a mutex of its own; when the holder ends while it tries,
# it makes the mutex anew and runs as the only instance.

source "$TAVRINO_E2E_SOURCE/harness/program-lib.sh"

hold() { # tool-name kind
    start_tool "$1" "$TAVRINO_DRIVER" hold "$2" "$TAVRINO_TITLE" 60000
    wait_for_line "$1" "^held $2 new" 20
}

held_by_someone() { driver hold mutex "$TAVRINO_TITLE" 0 | tr -d '\r'; }

run_case() {
    hold event-holder event
    expect_run_exit "the name held by an event" 0x80070057
    stop_tool event-holder

    hold holder mutex
    local started shown
    started=$(date +%s%N)
    start_tavrino waiting
    shown=$(date +%s%N)
    local waited=$(((shown - started) / 1000000))
    ((waited >= 2000)) || fail "the window came after $waited ms, before the 25 attempts ended"
    stop_tool holder
    expect_equal "the mutex once its holder has ended" "held mutex new" "$(held_by_someone)"
    driver post "$TAVRINO_TITLE" $WM_COMMAND 1 0
    expect_exit "the full instance closed with OK" waiting 1
    driver wait-gone "$TAVRINO_TITLE" 5000

    hold holder mutex
    start_program late "$(winpath "$TAVRINO_EXE")"
    sleep 1
    stop_tool holder
    driver wait-window "$TAVRINO_TITLE" 10000
    expect_equal "the mutex of the only instance" "held mutex existing" "$(held_by_someone)"
    driver post "$TAVRINO_TITLE" $WM_CLOSE 0 0
    expect_exit "the only instance closed" late 2
}
