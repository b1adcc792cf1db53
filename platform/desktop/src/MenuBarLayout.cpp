/*
 * Cuts the bar into a left part, an optional middle and a right part, then divides each side
 * evenly among its buttons. The left slots are stored before the right ones, so a slot's index is
 * also its button's index.
 */
#include "MenuBarLayout.h"

#include "ShellGeometry.h"

namespace shell {

namespace {

// Room for the keyboard picture and a margin around it.
constexpr int kInputPanelButtonWidth = 36;

// count equal slots across [left, right), each a little inside its share.
void AddSlots(std::vector<RECT>& slots, std::size_t count, LONG left, LONG right, const RECT& bar) {
    // Neighbours compute their shared edge with the same formula, so rounding opens no gap: three
    // slots over 100 end at 33, 66 and 100 before the shrink. A count of 0 skips the loop and with
    // it the division.
    for (std::size_t slot = 0; slot < count; ++slot) {
        const LONG width = right - left;
        RECT rect = {static_cast<LONG>(left + width * slot / count), bar.top,
                     static_cast<LONG>(left + width * (slot + 1) / count), bar.bottom};
        InflateRect(&rect, -1, -1);
        slots.push_back(rect);
    }
}

} // namespace

MenuBarLayout LayOutMenuBar(const RECT& bar, std::size_t buttons, bool inputPanelButton) {
    const LONG middleWidth = inputPanelButton ? Scaled(kInputPanelButtonWidth) : 0;
    const LONG middleLeft = bar.left + (bar.right - bar.left - middleWidth) / 2;
    const LONG middleRight = middleLeft + middleWidth;
    MenuBarLayout layout;
    layout.inputPanelButton = {middleLeft, bar.top, middleRight, bar.bottom};
    if (inputPanelButton) {
        InflateRect(&layout.inputPanelButton, -1, -1);
    }
    // With three buttons on a bar 240 wide and a middle of 36, two share 0 to 102 and one gets 138
    // to 240.
    const std::size_t left = (buttons + 1) / 2;
    AddSlots(layout.buttons, left, bar.left, middleLeft, bar);
    AddSlots(layout.buttons, buttons - left, middleRight, bar.right, bar);
    return layout;
}

} // namespace shell
