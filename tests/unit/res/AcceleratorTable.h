// An accelerator table as stored: 8 bytes per entry, the last one flagged.
#pragma once

#include <cstdint>
#include <vector>

namespace resources {

constexpr std::uint16_t kVirtualKey = 0x01;
constexpr std::uint16_t kControlKey = 0x08;
constexpr std::uint16_t kLastEntry = 0x80;

struct Accelerator {
    std::uint16_t flags = 0;
    std::uint16_t key = 0;
    std::uint16_t command = 0;
    std::uint16_t padding = 0;
};

// Throws unless the data is whole entries.
std::vector<Accelerator> ReadAcceleratorTable(const std::vector<std::uint8_t>& data);

} // namespace resources
