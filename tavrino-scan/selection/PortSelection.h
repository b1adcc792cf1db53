// The ports the filters pass, in the order asked for: without --table on to the output as the
// scan finds them; with it kept, details and all, until the scan is done, then in the order
// the program's table shows them (TableOrder.h), equal names in the order found. When the
// filters pass none of the ports found in a run, one line on notes says so.
#pragma once

#include "options/ScanOptions.h"
#include "scan/FoundPorts.h"
#include "selection/KeptDetails.h"

#include <optional>
#include <string>
#include <vector>

namespace scan {

class PortSelection : public FoundPorts {
public:
    // The ports that pass go on to passed (the output).
    PortSelection(const SelectionChoices& choices, FoundPorts& passed, std::ostream& notes);

    void Found(const PortEntry& entry, PortSource source, const PortDetails* details) override;
    // After each scan: the ports kept, if any.
    void Finish();
    // After the last scan: the note when the filters passed none of the ports found.
    void NoteIfNonePassed() const;

private:
    // Small, so that sorting moves little: the details stay where they were kept.
    struct KeptPort {
        const PortEntry* entry;
        PortSource source;
        std::size_t details; // its place in details_, or kNoDetails
    };
    static const std::size_t kNoDetails = static_cast<std::size_t>(-1);

    bool Passes(const PortEntry& entry, PortSource source);
    void NoteNonePassed() const;

    FoundPorts& passed_;
    std::ostream& notes_;
    const SelectionChoices choices_;
    std::vector<KeptPort> kept_;
    KeptDetails details_;
    PortDetails shown_; // the details of the kept port told last
    std::size_t found_ = 0;
    std::size_t passedCount_ = 0;
    std::optional<std::string> nameWithColon_; // of a port of the source asked for
};

} // namespace scan
