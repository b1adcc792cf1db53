# shellcheck shell=bash
# shellcheck disable=SC2034 # run-case.sh reads CASE_SCREEN, case-body.sh REGISTRY
# On a Pocket PC's screen at 192 dpi (VGA), the main window shows all of its content after the
# input panel and after the about box (panel-lib.sh, check_panel_pictures_at).
CASE_SCREEN=480x640

REGISTRY="$TAVRINO_E2E_SOURCE/fixtures/two-ports.reg"
source "$TAVRINO_E2E_SOURCE/harness/program-lib.sh"
source "$TAVRINO_E2E_SOURCE/harness/panel-lib.sh"

run_case() {
    require_tool python3 python3
    check_panel_pictures_at 192
}
