# Only one instance runs. A second start finds the first by its mutex and its window title,
# hands over its command line (only when it has one), brings the first to the front and
# ends with 1; the first goes on with its table unchanged and still closes with its codes.

# shellcheck shell=bash
# shellcheck disable=SC2034 # case-body.sh reads REGISTRY
REGISTRY="$TAVRINO_E2E_SOURCE/fixtures/main-window.reg"
source "$TAVRINO_E2E_SOURCE/harness/program-lib.sh"

readonly WM_APP=0x8000

run_case() {
    start_tavrino first
    local before
    before="$(table)"
    expect_run_exit "a second start without a command line" 1
    expect_run_exit "a second start with a command line" 1 abc
    expect_run_exit "a second start with a longer command line" 1 -x "a b"
    expect_equal "the first instance's table" "$before" "$(table)"
    driver post "$TAVRINO_TITLE" $WM_COMMAND 2 0
    expect_exit "the first instance closed with Cancel" first 2
    driver wait-gone "$TAVRINO_TITLE" 5000

    # A running instance that reports what reaches it.
    start_tool stand-in "$TAVRINO_INSTANCE_STAND_IN" "$TAVRINO_TITLE" "$TAVRINO_TITLE"
    driver wait-window "$TAVRINO_TITLE" 20000
    expect_run_exit "a start without a command line, to the stand-in" 1
    expect_run_exit "a start with abc, to the stand-in" 1 abc
    driver post "$TAVRINO_TITLE" $WM_APP 0 0
    finish_tool stand-in
    grep '^copydata' "$CASE_WORK/stand-in.out" | tr -d '\r' >"$CASE_WORK/records.txt"
    expect_lines "$TAVRINO_E2E_SOURCE/expected/second-start-records.txt" "$CASE_WORK/records.txt"
}
