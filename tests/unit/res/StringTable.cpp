/*
 * Turns string-table resources into a map from string id to text. ReadStringTable skips resources
 * of other types, splits each block with ReadStringBlock and derives the ids from the block's
 * number.
 */
#include "StringTable.h"

#include "ByteReader.h"

#include <stdexcept>

namespace resources {

std::vector<std::u16string> ReadStringBlock(const std::vector<std::uint8_t>& bytes) {
    ByteReader data(bytes);
    std::vector<std::u16string> strings;
    for (std::uint16_t i = 0; i < kStringsPerBlock; ++i) {
        const std::uint16_t length = data.U16();
        strings.push_back(data.Units(length));
    }
    if (!data.AtEnd()) {
        throw std::runtime_error("string block has " + std::to_string(data.Remaining()) +
                                 " bytes after its 16 strings");
    }
    return strings;
}

std::map<std::uint16_t, std::u16string> ReadStringTable(const std::vector<Resource>& set) {
    std::map<std::uint16_t, std::u16string> table;
    for (const Resource& resource : set) {
        if (!(resource.type == NameOrOrdinal::Ordinal(kString))) {
            continue;
        }
        // Block numbers start at 1; a 0 would make the subtraction below wrap around.
        if (!resource.name.isOrdinal || resource.name.ordinal == 0) {
            throw std::runtime_error("string block named " + Describe(resource.name));
        }
        const std::vector<std::u16string> block = ReadStringBlock(resource.data);
        // Block 9 starts at (9 - 1) * 16 = 128.
        const unsigned first = (resource.name.ordinal - 1u) * kStringsPerBlock;
        for (std::uint16_t i = 0; i < kStringsPerBlock; ++i) {
            // An empty slot means that no string has this id. If two blocks share a number, the
            // later one's strings replace the earlier ones.
            if (!block[i].empty()) {
                table[static_cast<std::uint16_t>(first + i)] = block[i];
            }
        }
    }
    return table;
}

} // namespace resources
