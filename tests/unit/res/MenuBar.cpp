/*
 * Decodes a menu bar from its stored words: the menu id and the button count, then the buttons in
 * stored order.
 */
#include "MenuBar.h"

#include "ByteReader.h"

#include <stdexcept>

namespace resources {

MenuBar ReadMenuBar(const std::vector<std::uint8_t>& bytes) {
    ByteReader data(bytes);
    MenuBar bar;
    bar.menu = data.U16();
    const std::uint16_t count = data.U16();
    // The size is checked before the loop, so a count that disagrees with the data throws before a
    // button is read. Two buttons need 4 + 28 = 32 bytes.
    if (bytes.size() != 4u + 14u * count) {
        throw std::runtime_error("menu bar of " + std::to_string(count) + " buttons stored in " +
                                 std::to_string(bytes.size()) + " bytes");
    }
    for (std::uint16_t i = 0; i < count; ++i) {
        MenuBarButton button;
        button.image = data.U16();
        button.command = data.U16();
        button.state = data.U16();
        button.style = data.U16();
        button.label = data.U16();
        button.tooltip = data.U16();
        button.popup = data.U16();
        bar.buttons.push_back(button);
    }
    return bar;
}

} // namespace resources
