// The ports the filters pass, in the order asked for: without --table on to the output as the
// scan finds them; with it kept, details and all, until the scan is done, then in the order
// the program's table shows them (TableOrder.h), equal names in the order found.
#pragma once

#include "options/ScanOptions.h"
#include "output/PortOutput.h"
#include "scan/PortScan.h"

#include <optional>
#include <string>
#include <vector>

namespace scan {

class PortSelection : public FoundPorts {
public:
    PortSelection(const ScanOptions& options, PortOutput& output);

    void Found(const PortEntry& entry, PortSource source, const PortDetails* details) override;
    // After the scan: the ports kept, if any.
    void Finish();

private:
    struct KeptPort {
        const PortEntry* entry;
        std::optional<PortDetails> details;
    };

    bool Passes(const PortEntry& entry, PortSource source) const;

    PortOutput& output_;
    const bool table_;
    const SourceFilter source_;
    const std::optional<std::u16string> pattern_;
    std::vector<KeptPort> kept_;
};

} // namespace scan
