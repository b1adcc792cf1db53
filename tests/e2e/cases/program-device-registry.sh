# A real device's registry export: the main window lists the rows that `tavrino-scan
# --table` prints for the same file (its own test holds them), COM7: with the description
# that its driver's Key finds, though that Key begins with a backslash, as on the device.

# shellcheck shell=bash
# shellcheck disable=SC2034 # case-body.sh reads REGISTRY
REGISTRY="$TAVRINO_E2E_SOURCE/../fixtures/device-registry.reg"
source "$TAVRINO_E2E_SOURCE/harness/program-lib.sh"

readonly SCAN_TABLE="$TAVRINO_E2E_SOURCE/../tavrino-scan/runs/expected/device-registry-table.txt"

run_case() {
    start_tavrino tavrino
    table | tail -n +2 >"$CASE_WORK/rows.txt"
    diff -u "$SCAN_TABLE" "$CASE_WORK/rows.txt" >"$CASE_WORK/rows.diff" ||
        fail "the main window's rows differ from tavrino-scan's table: $(cat "$CASE_WORK/rows.diff")"
    driver post "$TAVRINO_TITLE" $WM_COMMAND 1 0
    expect_exit "Tavrino closed with OK" tavrino 1
}
