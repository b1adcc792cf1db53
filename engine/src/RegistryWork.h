// How many table entries the registry has looked at since it was last emptied: its measure of
// work, by which a test sees that a call costs the same however large the registry is.
#pragma once

#include <cstdint>

namespace engine::registry {

inline std::uint64_t entriesVisited = 0;

} // namespace engine::registry
