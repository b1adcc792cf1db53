// String-table resources: block b holds the strings (b - 1) * 16 to (b - 1) * 16 + 15, each
// stored as a 16-bit count of units and the units.
#pragma once

#include "ResourceFile.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace resources {

constexpr std::uint16_t kStringsPerBlock = 16;

// The 16 stored strings of one block, exactly as stored (with any zero they carry).
std::vector<std::u16string> ReadStringBlock(const std::vector<std::uint8_t>& data);

// Every non-empty stored string of the set's string blocks, by string id.
std::map<std::uint16_t, std::u16string> ReadStringTable(const std::vector<Resource>& set);

} // namespace resources
