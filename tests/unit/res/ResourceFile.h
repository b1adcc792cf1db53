// The compiled resource file (.res): an empty entry that marks the format, then one entry
// per resource, each a header and the resource's data, each starting on 32 bits.
#pragma once

#include "NameOrOrdinal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace resources {

// Type numbers of the predefined resource types
enum ResourceType : std::uint16_t {
    kCursor = 1,
    kBitmap = 2,
    kIcon = 3,
    kMenu = 4,
    kDialog = 5,
    kString = 6,
    kAccelerator = 9,
    kRawData = 10,
    kGroupIcon = 14,
    kVersion = 16,
};

struct Resource {
    NameOrOrdinal type;
    NameOrOrdinal name;
    std::uint32_t dataVersion = 0;
    std::uint16_t memoryFlags = 0;
    std::uint16_t language = 0;
    std::uint32_t version = 0;
    std::uint32_t characteristics = 0;
    std::vector<std::uint8_t> data;
};

// The resources after the empty entry, in file order; throws on a malformed file.
std::vector<Resource> ReadResourceFile(const std::vector<std::uint8_t>& bytes);

std::vector<std::uint8_t> ReadFileBytes(const std::string& path);

} // namespace resources
