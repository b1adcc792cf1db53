# At each resolution the about box paints its title strip: at 96 dpi 24 pixels high, the
# caption from 8 pixels on, a separator of 1 pixel; at 192 dpi 48, 16 and 2. The strip is
# filled with the button-highlight colour, the caption in the highlight colour, and the box's
# three controls move down by the strip's height. The caption is bold at every resolution of
# the table, its strokes thicker than the regular face's of the same size, and at 192 dpi
# twice as wide and as high as at 96, as the device's system font, whose width follows its
# height, draws it. The main window has no strip, moves no control and keeps its columns 80
# and 120 pixels wide.
# shellcheck shell=bash
# shellcheck disable=SC2034 # run-case.sh and CMakeLists.txt read this line
CASE_SECONDS=150

# shellcheck disable=SC2034 # case-body.sh reads REGISTRY
REGISTRY="$TAVRINO_E2E_SOURCE/fixtures/two-ports.reg"
source "$TAVRINO_E2E_SOURCE/harness/program-lib.sh"

# The resolutions of the Pocket PCs: QVGA, its larger fonts, square and VGA screens.
readonly resolutions=(96 120 131 144 192)

run_case() {
    local dpi
    for dpi in "${resolutions[@]}"; do
        check_title_strip_at "$dpi" --bold
    done
    check_caption_in_proportion 96 192
}
