# shellcheck shell=bash
# The resources of tavrino.exe as the platform reads them: the dialogs it creates from
# templates 100 and 129, the strings, menu-bar definitions, icon, accelerators and version.

run_case() {
    probe "$(winpath "$TAVRINO_EXE")" >"$CASE_WORK/resources.txt"
    expect_lines "$TAVRINO_E2E_SOURCE/expected/resources.txt" "$CASE_WORK/resources.txt"
}
