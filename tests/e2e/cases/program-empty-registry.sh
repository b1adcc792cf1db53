# shellcheck shell=bash
# A device without serial ports: the two headings and no row; the window closes as usual.

source "$TAVRINO_E2E_SOURCE/harness/program-lib.sh"

run_case() {
    start_tavrino tavrino
    expect_equal "the table" "$(printf 'Port\tDescription')" "$(table)"
    driver post "$TAVRINO_TITLE" $WM_COMMAND 1 0
    expect_exit "exit after OK" tavrino 1
}
