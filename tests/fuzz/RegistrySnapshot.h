// What the registry stand-in holds, as far as its own functions show it: every key below the
// four roots, and the data of a few value names in each. Two snapshots compare equal when
// nothing they can see has changed.
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

struct SnapshotValue {
    DWORD type;
    std::vector<BYTE> bytes;
    bool operator==(const SnapshotValue& other) const {
        return type == other.type && bytes == other.bytes;
    }
};

struct SnapshotKey {
    // By value name, for the names looked at; absent values are not listed.
    std::map<std::u16string, SnapshotValue> values;
    bool operator==(const SnapshotKey& other) const { return values == other.values; }
};

// By "<root>\<path>", each subkey name as the enumeration gave it.
using RegistrySnapshot = std::map<std::u16string, SnapshotKey>;

// Walks the four roots with RegEnumKeyExW, closing every key it opens. Names up to
// longestName units are read in full. The named values are read from every key.
RegistrySnapshot TakeSnapshot(std::size_t longestName, const std::vector<std::u16string>& values);
