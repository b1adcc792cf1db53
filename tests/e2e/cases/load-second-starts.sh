# 200 second starts in a row against one running first instance, with and without command
# lines of every kind: each one ends with 1, the first instance's table does not change,
# and the first instance still closes with its code.

# shellcheck shell=bash
# shellcheck disable=SC2034 # case-body.sh reads REGISTRY
REGISTRY="$TAVRINO_E2E_SOURCE/fixtures/main-window.reg"
source "$TAVRINO_E2E_SOURCE/harness/program-lib.sh"

# Each start costs two Wine processes (the driver's and the program's), about 0.3 to 0.5 s
# on two cores: more than the usual 90 s.
# shellcheck disable=SC2034 # run-case.sh and CMakeLists.txt read this line
CASE_SECONDS=180

readonly starts=200

# The command lines the starts take in turn (the first has none).
command_lines=(
    ""
    "abc"
    "-x \"a b\" c:\\path\\file.txt"
    "$(printf 'long%.0s' $(seq 500))"
    "Gerät – Überall"
)

run_case() {
    start_tavrino first
    local before i line
    before="$(table)"
    : >"$CASE_WORK/exits.txt"
    for ((i = 0; i < starts; i++)); do
        line="${command_lines[i % ${#command_lines[@]}]}"
        if [[ -z $line ]]; then
            driver run "$(winpath "$TAVRINO_EXE")"
        else
            driver run "$(winpath "$TAVRINO_EXE")" "$line"
        fi | tr -d '\r' >>"$CASE_WORK/exits.txt"
    done
    expect_equal "second starts that ended with 1" $starts \
        "$(grep -cx 'exit 0x00000001 1' "$CASE_WORK/exits.txt" || true)"
    expect_equal "the first instance's table" "$before" "$(table)"
    driver post "$TAVRINO_TITLE" $WM_COMMAND 59281 0
    expect_exit "the first instance closed with the menu bar's Cancel" first 2
}
