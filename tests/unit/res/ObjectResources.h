// The resources in a COFF object's .rsrc section, the form in which the linker takes them:
// a tree of directories by type, name and language whose leaves point at the data.
#pragma once

#include "ResourceFile.h"

#include <cstdint>
#include <vector>

namespace resources {

// In tree order; only type, name, language and data are filled. Throws on a malformed
// object or one without a .rsrc section.
std::vector<Resource> ReadObjectResources(const std::vector<std::uint8_t>& bytes);

} // namespace resources
