# Every way of closing the main window ends the program with its code: OK and Done with 1,
# Cancel and the close message with 2, whatever the notification code; other commands close
# nothing and leave the table as it was.

# shellcheck shell=bash
# shellcheck disable=SC2034 # case-body.sh reads REGISTRY
REGISTRY="$TAVRINO_E2E_SOURCE/fixtures/two-ports.reg"
source "$TAVRINO_E2E_SOURCE/harness/program-lib.sh"

readonly closings=(
    # message wParam exit-code
    "$WM_COMMAND 1 1"           # IDOK, as the title bar's Done button sends it
    "$WM_COMMAND 2 2"           # IDCANCEL
    "$WM_COMMAND 0x10002 2"     # IDCANCEL with notification code 1
    "$WM_COMMAND 59280 1"       # the menu bar's Done
    "$WM_COMMAND 59281 2"       # the menu bar's Cancel
    "$WM_CLOSE 0 2"
)

run_case() {
    local row message wParam code
    for row in "${closings[@]}"; do
        read -r message wParam code <<<"$row"
        start_tavrino tavrino
        driver post "$TAVRINO_TITLE" "$message" "$wParam" 0
        expect_exit "exit after message $message with wParam $wParam" tavrino "$code"
        driver wait-gone "$TAVRINO_TITLE" 5000
    done

    start_tavrino tavrino
    local before
    before="$(table)"
    for wParam in 0 3 59279 59282; do
        # Sent, so the command has been handled when the driver returns.
        driver send "$TAVRINO_TITLE" $WM_COMMAND "$wParam" 0 >/dev/null
        driver wait-window "$TAVRINO_TITLE" 0 || fail "command $wParam closed the window"
    done
    expect_equal "the table after the other commands" "$before" "$(table)"
    driver post "$TAVRINO_TITLE" $WM_COMMAND 59280 0
    expect_exit "exit after Done" tavrino 1
}
