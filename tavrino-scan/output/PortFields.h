// A port as named fields: one table of the JSON keys and CSV columns, in their order, with
// the labels of the verbose lines; each field's value comes from the port.
#pragma once

#include "scan/PortDetails.h"

#include "text/PortText.h"

#include "ports/PortEntry.h"

#include <array>
#include <optional>
#include <string_view>

namespace scan {

// A text or a number, or neither (null).
struct FieldValue {
    std::optional<std::u16string_view> text;
    std::optional<DWORD> number;
};

struct PortField {
    const char* key;   // as JSON and CSV name it
    const char* label; // as the verbose lines name it
    FieldValue (*value)(const PortEntry& entry, const PortDetails& details);
};

// port, description, source, activeKey, driverKey, dll, prefix, index, friendlyName,
// unimodemFriendlyName, key, address, channel, and sameNameAs: of a port whose name an entry
// before it has too, that entry's key.
extern const std::array<PortField, 14> kPortFields;
// The fields after port and description, which the verbose lines put under a port's line.
const std::size_t kFirstDetailField = 2;

} // namespace scan
