# shellcheck shell=bash
# A device with 5,000 serial driver instances and 500 Bluetooth ports: all 5,500 rows are
# shown, each with its own driver's friendly name or "Bluetooth", sorted by port name
# although neither the registry nor the scan has them in that order.

source "$TAVRINO_E2E_SOURCE/harness/program-lib.sh"

readonly instances=5000 bluetooth=500

# The rows the rules give: every instance with its driver's name, then the Bluetooth ports
# numbered on; the port names have one width, so the sorted order is the numeric one.
expected_rows() {
    local n
    for ((n = 0; n < instances; n++)); do
        printf 'COM%04d:\tSerial driver %04d\n' "$n" "$n"
    done
    for ((n = instances; n < instances + bluetooth; n++)); do
        printf 'COM%04d:\tBluetooth\n' "$n"
    done
}

run_case() {
    python3 "$TAVRINO_E2E_SOURCE/harness/many-ports-registry.py" $instances $bluetooth 5500 \
        >"$CASE_WORK/many-ports.reg"
    import_registry "$CASE_WORK/many-ports.reg"
    expected_rows >"$CASE_WORK/expected-rows.txt"

    start_tavrino tavrino
    table >"$CASE_WORK/table.txt"
    expect_equal "the headings" "$(printf 'Port\tDescription')" "$(head -n 1 "$CASE_WORK/table.txt")"
    tail -n +2 "$CASE_WORK/table.txt" >"$CASE_WORK/rows.txt"
    expect_equal "the number of rows" $((instances + bluetooth)) "$(wc -l <"$CASE_WORK/rows.txt")"
    cmp -s <(LC_ALL=C sort "$CASE_WORK/expected-rows.txt") <(LC_ALL=C sort "$CASE_WORK/rows.txt") ||
        fail "the rows are not those of the registry: $(diff <(LC_ALL=C sort \
            "$CASE_WORK/expected-rows.txt") <(LC_ALL=C sort "$CASE_WORK/rows.txt") | head -n 6)"
    expect_lines "$CASE_WORK/expected-rows.txt" "$CASE_WORK/rows.txt"

    driver post "$TAVRINO_TITLE" $WM_COMMAND 59280 0
    expect_exit "exit after the menu bar's Done" tavrino 1
}
