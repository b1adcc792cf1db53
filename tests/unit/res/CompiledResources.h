// The resource set as the build compiled it.
#pragma once

#include "ResourceFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace resources {

// Read once per test program from the file the build made.
const std::vector<Resource>& CompiledResources();

// The resource of that type and numbered name in the set, or null.
const Resource* Lookup(const std::vector<Resource>& set, std::uint16_t type, std::uint16_t name);

// Stored text as UTF-8 for readable comparisons, zeros shown as "\0".
std::string Printable(const std::u16string& text);

} // namespace resources
