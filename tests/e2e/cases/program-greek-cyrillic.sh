# Ports whose drivers are named in Greek and in Cyrillic, from a UTF-16 export, show their
# letters in the table at 96 and at 192 dpi, as the device's Tahoma draws them, not the
# boxes of letters no font has; the Chinese name, which no font of a Western device has,
# shows those boxes, as it does there.

# shellcheck shell=bash
# shellcheck disable=SC2034 # case-body.sh reads REGISTRY
REGISTRY="$TAVRINO_E2E_SOURCE/fixtures/greek-cyrillic-ports.reg"
source "$TAVRINO_E2E_SOURCE/harness/program-lib.sh"

readonly LIST_ID=1000
readonly DESCRIPTION=1
# Row, what it shows: the table's order is by port.
readonly cells=(
    "2 BOXES"
    "0 LETTERS"
    "1 LETTERS"
)

check_letters_at() { # dots-per-inch
    set_resolution "$1"
    start_tavrino tavrino
    expect_equal "the table at $1 dpi" "$(printf 'Port\tDescription\nCOM1:\tΣΩΦΨΔ\nCOM2:\tЖЯФШД\nCOM3:\t串口设备')" "$(table)"
    local shot="$CASE_WORK/letters-$1.png" arguments=() row kind
    driver screenshot "$(winpath "$shot")"
    for row in "${cells[@]}"; do
        read -r row kind <<<"$row"
        arguments+=("$(driver cell-rect "$TAVRINO_TITLE" $LIST_ID "$row" $DESCRIPTION | tr -d '\r')" "$kind")
    done
    python3 "$TAVRINO_E2E_SOURCE/harness/letters-shown.py" "$shot" "${arguments[@]}" ||
        fail "the table at $1 dpi does not show its letters: see $shot"
    driver post "$TAVRINO_TITLE" $WM_COMMAND 1 0
    expect_exit "Tavrino closed with OK at $1 dpi" tavrino 1
}

run_case() {
    require_tool python3 python3
    check_letters_at 96
    check_letters_at 192
}
