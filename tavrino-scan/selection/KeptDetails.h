// The details of the ports that --table keeps until the scan is done: each port's texts one
// after another in blocks that never move, and a few numbers, so that a kept port costs little
// more than its texts and no heap block of its own, and goes at once with the rest.
#pragma once

#include "scan/PortDetails.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace scan {

class KeptDetails {
public:
    // The place of the details kept.
    std::size_t Keep(const PortDetails& details);
    // The details kept at place, into details, whose texts keep their storage.
    void CopyTo(std::size_t place, PortDetails& details) const;
    void Clear();

private:
    struct Kept {
        const char16_t* units; // the key, then each text held, in the order of Texts()
        // A registry text is at most 2^31 units: its value at most 4 GiB.
        std::uint32_t keyLength;
        std::uint32_t lengths[PortDetails::kTextCount];
        std::uint8_t held; // a bit for each text, in that order
        PortSource source;
        std::optional<DWORD> index;
        std::optional<DWORD> channel;
    };

    char16_t* Room(std::size_t units);

    std::vector<Kept> kept_;
    std::vector<std::unique_ptr<char16_t[]>> blocks_;
    std::size_t used_ = 0; // of the last block
};

} // namespace scan
