// The ports as each output format writes them, one at a time, so that no more of the output is
// kept than a block (OutputBuffer.h): lines (with the details under each for --verbose), one
// JSON array, or CSV.
#pragma once

#include "PortDetails.h"
#include "ScanOptions.h"

#include "ports/PortEntry.h"

#include <memory>
#include <ostream>

namespace scan {

class PortPrinter {
public:
    virtual ~PortPrinter() = default;
    // Whether Print needs the port's details.
    virtual bool NeedsDetails() const = 0;
    virtual void Print(const PortEntry& entry, const PortDetails* details) = 0;
    virtual void Finish() {}
};

std::unique_ptr<PortPrinter> MakePortPrinter(OutputFormat format, bool verbose, std::ostream& out);

} // namespace scan
