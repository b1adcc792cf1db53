# At each resolution the about box paints its title strip: at 96 dpi 24 pixels high, the
# caption from 8 pixels on, a separator of 1 pixel; at 192 dpi 48, 16 and 2. The strip is
# filled with the button-highlight colour, the caption in the highlight colour, and the box's
# three controls move down by the strip's height. The main window has no strip, moves no
# control and keeps its columns 80 and 120 pixels wide.
CASE_SECONDS=150

REGISTRY="$TAVRINO_E2E_SOURCE/fixtures/two-ports.reg"
source "$TAVRINO_E2E_SOURCE/harness/program-lib.sh"

run_case() {
    local dpi
    for dpi in 96 192; do
        check_title_strip_at "$dpi"
    done
}
