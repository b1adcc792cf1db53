// Where the scan's ports go, one at a time, in the order found: the selection, and after it
// the output.
#pragma once

#include "scan/PortDetails.h"

#include "ports/PortEntry.h"

namespace scan {

// Where the ports go, one at a time, in the order found.
class FoundPorts {
public:
    virtual ~FoundPorts() = default;
    // details is null unless the scan was asked for them; both are valid only during the call.
    virtual void Found(const PortEntry& entry, PortSource source, const PortDetails* details) = 0;
};

} // namespace scan
