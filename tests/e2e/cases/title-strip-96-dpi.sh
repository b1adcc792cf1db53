# At 96 dpi the about box paints its title strip: 24 pixels high, filled with the
# button-highlight colour, the caption in the highlight colour from 8 pixels on, a
# separator of 1 pixel(s), and its three controls moved down by 24 pixels. The main
# window has no strip and moves no control.

REGISTRY="$TAVRINO_E2E_SOURCE/fixtures/two-ports.reg"
source "$TAVRINO_E2E_SOURCE/harness/program-lib.sh"

run_case() {
    require_tool python3 python3
    set_resolution 96
    start_tavrino tavrino
    driver screenshot "$(winpath "$CASE_WORK/main.png")"
    check_no_title_strip "$TAVRINO_TITLE" "$CASE_WORK/main.png"
    expect_equal "the main window's list where the template puts it" \
        "$(template_places 129)" "$(control_places "$TAVRINO_TITLE")"

    driver post "$TAVRINO_TITLE" $WM_COMMAND $ID_APP_ABOUT 0
    driver wait-window "$ABOUT_TITLE" 20000
    driver screenshot "$(winpath "$CASE_WORK/about.png")"
    check_title_strip "$ABOUT_TITLE" "$CASE_WORK/about.png" 24 1 8
    expect_equal "the about box's controls, 24 pixels below the template's places" \
        "$(template_places 100 | moved_down 24)" "$(control_places "$ABOUT_TITLE")"
    driver post "$ABOUT_TITLE" $WM_COMMAND 1 0
    driver wait-gone "$ABOUT_TITLE" 10000
    driver post "$TAVRINO_TITLE" $WM_COMMAND 2 0
    expect_exit "Tavrino closed with Cancel" tavrino 2
}
