// A menu-bar definition: the RCDATA resource that SHCreateMenuBar reads. Little-endian
// 16-bit words: the menu id, the button count n, then seven words per button (image,
// command, state, style, label string, tooltip string, pop-up index).
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace shell {

struct BarButton {
    WORD command;
    bool enabled;
    std::wstring label; // the label string, else the tooltip string
};

// Nothing when the resource is missing or shorter than its count says.
std::optional<std::vector<BarButton>> ReadMenuBarDefinition(HINSTANCE module, UINT id);

} // namespace shell
