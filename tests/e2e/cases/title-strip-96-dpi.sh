# At 96 dpi the about box paints its title strip: 24 pixels high, filled with the
# button-highlight colour, the caption in the highlight colour from 8 pixels on, a
# separator of 1 pixel(s), and its three controls moved down by 24 pixels. The main
# window has no strip, moves no control and keeps its columns 80 and 120 pixels wide.

REGISTRY="$TAVRINO_E2E_SOURCE/fixtures/two-ports.reg"
source "$TAVRINO_E2E_SOURCE/harness/program-lib.sh"

run_case() {
    check_title_strip_at 96
}
