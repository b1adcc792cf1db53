# A person closes the main window with the mouse: the title bar's Done button ("ok") and
# the menu bar's Done end the program with 1, the menu bar's Cancel with 2.

# shellcheck shell=bash
# shellcheck disable=SC2034 # case-body.sh reads REGISTRY
REGISTRY="$TAVRINO_E2E_SOURCE/fixtures/two-ports.reg"
source "$TAVRINO_E2E_SOURCE/harness/program-lib.sh"

readonly buttons=(
    # window-text exit-code
    "ok 1"
    "Done 1"
    "Cancel 2"
)

run_case() {
    local row text code
    for row in "${buttons[@]}"; do
        read -r text code <<<"$row"
        start_tavrino tavrino
        click "$text"
        expect_exit "exit after a click on $text" tavrino "$code"
        driver wait-gone "$TAVRINO_TITLE" 5000
    done
}
