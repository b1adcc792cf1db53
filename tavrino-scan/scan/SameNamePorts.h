// Ports that the list shows more than once under one name, as a device does when two drivers
// claim COM1:, or a driver and a Bluetooth port COM6:. The list keeps every entry; the tool
// tells where each comes from.
#pragma once

#include "scan/PortDetails.h"

#include "ports/PortList.h"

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
    std::u16string subkeyName;

    // The subkey's path from HKEY_LOCAL_MACHINE, as the details name keys.
    std::u16string Key() const;
};

// Each port costs its place in a table, its name's hash and its subkey's name, kept in blocks, a
// byte a unit where every unit fits one, as the subkeys' numbers and addresses do: the port
// names are the list's own, which keeps its entries until the scan's findings are told.
class SameNamePorts {
public:
    // A port as the scan adds it: the list's entry at index, from the subkey name of its
    // section; the entries come in the list's order, each once (std::invalid_argument
    // otherwise). Where a port before it has its name, letter case aside, the first of them.
    std::optional<PortOrigin> Add(const PortList& list, UINT index, PortSource source,
                                  LPCWSTR subkeyName);
    // A line for each name added more than once, in the order first added, with where each
    // port of it comes from, below HKEY_LOCAL_MACHINE.
    void Note(const PortList& list, std::ostream& notes) const;

private:
    // At the place of its entry in the list.
    struct Port {
        std::uint32_t hash;
        std::uint32_t subkeyAt; // in the blocks: its block, then its place there
        std::uint16_t subkeyLength;
        bool bluetooth : 1;
        bool repeat : 1; // a port after the first of its name, which has no slot
        bool narrow : 1; // its subkey's name a byte a unit
    };
    struct Repeat {
        std::uint32_t first; // the ports' places in the list
        std::uint32_t port;
    };

    void Keep(std::u16string_view text, Port& port);
    PortOrigin OriginOf(const Port& port) const;
    // The place in slots_ of the port's name, or of the empty slot it would take.
    std::size_t SlotOf(const PortList& list, std::u16string_view name, std::uint32_t hash) const;
    void Grow();

    std::vector<std::unique_ptr<unsigned char[]>> blocks_;
    std::size_t used_ = 0; // of the last block
    // A slot holds a port's place in its low placeBits_ bits and the top bits of its hash
    // above them, which tell most other names apart without reading the port; a place is
    // below 2^placeBits_ - 1, so that no slot held reads as kEmpty.
    std::uint32_t Held(std::uint32_t hash, std::size_t place) const {
        return (hash >> placeBits_) << placeBits_ | static_cast<std::uint32_t>(place);
    }
    std::uint32_t PlaceIn(std::uint32_t held) const {
        return held & ((std::uint32_t(1) << placeBits_) - 1);
    }

    std::vector<std::uint32_t> slots_; // a port held, or kEmpty; half full at most
    unsigned placeBits_ = 0;
    std::vector<Port> ports_;     // every port, in the order added
    std::vector<Repeat> repeats_; // the ports after the first of their name
};

} // namespace scan
