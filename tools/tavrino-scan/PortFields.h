// A port as named fields: the keys of the JSON objects and the CSV columns, in their order.
#pragma once

#include "PortDetails.h"

#include "ports/PortEntry.h"

#include <optional>
#include <string>
#include <vector>

namespace scan {

struct PortField {
    const char* key;   // as JSON and CSV name it
    const char* label; // as the verbose lines name it
    std::optional<std::u16string> text;
    std::optional<DWORD> number; // a field has a text or a number, or neither (null)
};

// port, description, source, activeKey, driverKey, dll, prefix, index, friendlyName,
// unimodemFriendlyName, key, address, channel; without details, only the first two.
std::vector<PortField> PortFields(const PortEntry& entry, const PortDetails* details);

} // namespace scan
