/*
 * Decodes stored accelerator entries in order, reading four 16-bit fields for each until the data
 * runs out.
 */
#include "AcceleratorTable.h"

#include "ByteReader.h"

#include <stdexcept>

namespace resources {

std::vector<Accelerator> ReadAcceleratorTable(const std::vector<std::uint8_t>& bytes) {
    // With this check no entry can break off halfway; empty data passes and gives an empty table.
    if (bytes.size() % 8 != 0) {
        throw std::runtime_error("accelerator table of " + std::to_string(bytes.size()) + " bytes");
    }
    ByteReader data(bytes);
    std::vector<Accelerator> table;
    while (!data.AtEnd()) {
        Accelerator entry;
        entry.flags = data.U16();
        entry.key = data.U16();
        entry.command = data.U16();
        entry.padding = data.U16();
        table.push_back(entry);
    }
    return table;
}

} // namespace resources
