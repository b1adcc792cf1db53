# 10,000 WM_COPYDATA records of random sizes (0 to 4,096 bytes), contents and tags reach the
# main window: each is answered 0 without being read, the window goes on answering, its
# table stays as it was and it still closes with its code.

# shellcheck shell=bash
# shellcheck disable=SC2034 # case-body.sh reads REGISTRY
REGISTRY="$TAVRINO_E2E_SOURCE/fixtures/main-window.reg"
source "$TAVRINO_E2E_SOURCE/harness/program-lib.sh"

readonly records=10000 max_bytes=4096 seed=20240601

run_case() {
    start_tavrino tavrino
    local before
    before="$(table)"
    driver copydata-flood "$TAVRINO_TITLE" $records $max_bytes $seed | tr -d '\r' \
        >"$CASE_WORK/flood.txt" || fail "the flood: $(cat "$CASE_WORK/flood.txt")"
    cat "$CASE_WORK/flood.txt"
    grep -qx "answered 0: $records, otherwise: 0, unanswered: 0" "$CASE_WORK/flood.txt" ||
        fail "not every record was answered 0"
    expect_equal "the table after the records" "$before" "$(table)"
    driver post "$TAVRINO_TITLE" $WM_COMMAND 1 0
    expect_exit "exit after OK" tavrino 1
}
