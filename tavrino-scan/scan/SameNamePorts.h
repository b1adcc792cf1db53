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
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace scan {

// Where a port comes from: its subkey of Drivers\Active or of the Bluetooth ports.
struct PortOrigin {
    PortSource source;
    std::u16string_view subkeyName;

    // The subkey's path from HKEY_LOCAL_MACHINE, as the details name keys.
    std::u16string Key() const;
};

// The names and origins are kept in blocks that never move, and the names found by an open
// table of their places: a port costs no allocation of its own.
class SameNamePorts {
public:
    // A port as the scan adds it: from the subkey name of its section. Where a port before it
    // has its name, letter case aside, the first of them.
    std::optional<PortOrigin> Add(const PortEntry& entry, PortSource source, LPCWSTR subkeyName);
    // A line for each name added more than once, in the order first added, with where each
    // port of it comes from, below HKEY_LOCAL_MACHINE.
    void Note(std::ostream& notes) const;

private:
    struct Port {
        std::uint32_t name; // its place in names_
        PortOrigin origin;
    };
    struct Name {
        std::u16string_view folded; // letter case aside, as it is looked up
        std::u16string_view shown;  // as the first port has it
        std::size_t hash;
        PortOrigin first;
        DWORD count;
    };

    std::u16string_view Keep(std::u16string_view text);
    std::u16string_view Folded(const PortEntry& entry);
    // The place in slots_ of the folded name, or of the empty slot it would take.
    std::size_t SlotOf(std::u16string_view folded, std::size_t hash) const;
    void Grow();

    std::vector<std::unique_ptr<char16_t[]>> blocks_;
    std::size_t blockUnits_ = 0;       // the last block's size
    std::size_t used_ = 0;             // and how much of it holds text
    std::vector<std::uint32_t> slots_; // a Name's place in names_, or kEmpty; half full at most
    std::vector<Name> names_;
    std::vector<Port> later_;  // the ports after the first of their name
    std::size_t repeated_ = 0; // names added more than once
    std::u16string folded_;
};

} // namespace scan
