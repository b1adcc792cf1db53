// Ports that the list shows more than once under one name, as a device does when two drivers
// claim COM1:, or a driver and a Bluetooth port COM6:. The list keeps every entry; the tool
// tells where each comes from.
#pragma once

#include "scan/PortDetails.h"

#include "ports/PortEntry.h"

#include <windows.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

namespace scan {

class SameNamePorts {
public:
    // A port as the scan adds it: from the subkey name of its section.
    void Add(const PortEntry& entry, PortSource source, LPCWSTR subkeyName);
    // How many ports were added under the entry's name, letter case aside.
    std::size_t Count(const PortEntry& entry) const;
    // A line for each name added more than once, in the order first added, with where each
    // port of it comes from, below HKEY_LOCAL_MACHINE.
    void Note(std::ostream& notes) const;

private:
    struct Origin {
        PortSource source;
        std::u16string subkeyName;
    };
    struct Name {
        std::u16string shown; // as the first port has it
        std::vector<Origin> origins;
    };

    static std::u16string Folded(const PortEntry& entry);

    std::unordered_map<std::u16string, std::size_t> slots_; // the folded name's place in names_
    std::vector<Name> names_;
    std::size_t repeated_ = 0; // names added more than once
};

} // namespace scan
