// Ports that the list shows more than once under one name, as a device does when two drivers
// claim COM1:, or a driver and a Bluetooth port COM6:. The list keeps every entry; the tool
// tells where each comes from.
#pragma once

#include "scan/PortDetails.h"

#include "ports/PortEntry.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace scan {

// The names and origins are kept in blocks that never move, so that a port costs no
// allocation of its own but its name's place in the index.
class SameNamePorts {
public:
    // A port as the scan adds it: from the subkey name of its section.
    void Add(const PortEntry& entry, PortSource source, LPCWSTR subkeyName);
    // How many ports were added under the entry's name, letter case aside.
    DWORD Count(const PortEntry& entry) const;
    // A line for each name added more than once, in the order first added, with where each
    // port of it comes from, below HKEY_LOCAL_MACHINE.
    void Note(std::ostream& notes) const;

private:
    struct Port {
        std::uint32_t name; // its place in names_
        PortSource source;
        std::u16string_view subkeyName;
    };
    struct Name {
        std::u16string_view shown; // as the first port has it
        DWORD count;
    };

    std::u16string_view Keep(std::u16string_view text);
    std::u16string_view Folded(const PortEntry& entry) const;

    std::vector<std::unique_ptr<char16_t[]>> blocks_;
    std::size_t blockUnits_ = 0;                                   // the last block's size
    std::size_t used_ = 0;                                         // and how much of it holds text
    std::unordered_map<std::u16string_view, std::uint32_t> index_; // folded name: its Name
    std::vector<Name> names_;
    std::vector<Port> ports_;
    std::size_t repeated_ = 0; // names added more than once
    mutable std::u16string folded_;
};

} // namespace scan
