// A standard (not extended) dialog template and its controls, as stored.
#pragma once

#include "NameOrOrdinal.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace resources {

struct DialogControl {
    std::uint32_t style = 0;
    std::uint32_t extendedStyle = 0;
    std::int16_t x = 0, y = 0, cx = 0, cy = 0;
    std::uint16_t id = 0;
    NameOrOrdinal windowClass;
    NameOrOrdinal text;
    std::uint16_t creationDataSize = 0;
};

struct DialogTemplate {
    std::uint32_t style = 0;
    std::uint32_t extendedStyle = 0;
    std::int16_t x = 0, y = 0, cx = 0, cy = 0;
    NameOrOrdinal menu;
    NameOrOrdinal windowClass;
    std::u16string caption;
    bool hasFont = false;
    std::uint16_t pointSize = 0;
    std::u16string typeface;
    std::vector<DialogControl> controls;
    // Where the last control ends; the data should end there too.
    std::size_t size = 0;
};

// Throws on an extended template and on data that ends early.
DialogTemplate ReadDialogTemplate(const std::vector<std::uint8_t>& data);

} // namespace resources
