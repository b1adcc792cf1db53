// A port as named fields: the keys of the JSON objects and the CSV columns, in their order.
#pragma once

#include "PortDetails.h"

#include "ports/PortEntry.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace scan {

struct PortField {
    const char* key;                         // as JSON and CSV name it
    const char* label;                       // as the verbose lines name it
    std::optional<std::u16string_view> text; // into the entry and the details
    std::optional<DWORD> number;             // a field has a text or a number, or neither (null)
};

const std::size_t kPortFieldCount = 13;

// port, description, source, activeKey, driverKey, dll, prefix, index, friendlyName,
// unimodemFriendlyName, key, address, channel; without details, only the first two.
std::array<PortField, kPortFieldCount> PortFields(const PortEntry& entry,
                                                  const PortDetails* details);

} // namespace scan
