// The shell's menu-bar definition: 16-bit words, the menu id and the button count, then
// seven words per button.
#pragma once

#include <cstdint>
#include <vector>

namespace resources {

struct MenuBarButton {
    std::uint16_t image = 0;
    std::uint16_t command = 0;
    std::uint16_t state = 0;
    std::uint16_t style = 0;
    std::uint16_t label = 0;
    std::uint16_t tooltip = 0;
    std::uint16_t popup = 0;

    friend bool operator==(const MenuBarButton& a, const MenuBarButton& b) {
        return a.image == b.image && a.command == b.command && a.state == b.state &&
               a.style == b.style && a.label == b.label && a.tooltip == b.tooltip &&
               a.popup == b.popup;
    }
};

struct MenuBar {
    std::uint16_t menu = 0;
    std::vector<MenuBarButton> buttons;
};

// Throws unless the data is exactly 4 + 14 n bytes for the n it states.
MenuBar ReadMenuBar(const std::vector<std::uint8_t>& data);

} // namespace resources
