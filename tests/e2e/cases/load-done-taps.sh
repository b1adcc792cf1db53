# A user's tap of Done always ends the program: started 250 times in a row, each start is
# closed by a tap of Done on its menu bar as soon as the window shows it, and each one ends
# with exit status 1.

# shellcheck shell=bash
# shellcheck disable=SC2034 # run-case.sh and CMakeLists.txt read this line
CASE_SECONDS=150

# shellcheck disable=SC2034 # case-body.sh reads REGISTRY
REGISTRY="$TAVRINO_E2E_SOURCE/../fixtures/sample-device.reg"
source "$TAVRINO_E2E_SOURCE/harness/program-lib.sh"

readonly STARTS=250

run_case() {
    driver done-taps "$TAVRINO_TITLE" $STARTS "\"$(winpath "$TAVRINO_EXE")\"" | tr -d '\r' |
        sort | uniq -c | sed 's/^ *//' >"$CASE_WORK/outcomes.txt"
    expect_equal "the outcomes of $STARTS starts closed with Done" \
        "$STARTS exit 0x00000001 1" "$(paste -sd '|' "$CASE_WORK/outcomes.txt")"
}
