# The main window as a person meets it: the ports of the device's registry in the list
# control's sorted order, each with its driver's friendly name, under the two headings.

# shellcheck shell=bash
# shellcheck disable=SC2034 # case-body.sh reads REGISTRY
REGISTRY="$TAVRINO_E2E_SOURCE/fixtures/main-window.reg"
source "$TAVRINO_E2E_SOURCE/harness/program-lib.sh"

run_case() {
    start_tavrino tavrino
    table >"$CASE_WORK/table.txt"
    expect_lines "$TAVRINO_E2E_SOURCE/expected/main-window-table.txt" "$CASE_WORK/table.txt"
    driver columns "$TAVRINO_TITLE" 1000 | tr -d '\r' >"$CASE_WORK/columns.txt"
    expect_lines "$TAVRINO_E2E_SOURCE/expected/main-window-columns.txt" "$CASE_WORK/columns.txt"
    driver post "$TAVRINO_TITLE" $WM_CLOSE 0 0
    expect_exit "exit after the close message" tavrino 2
}
