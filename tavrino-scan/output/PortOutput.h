// The ports as an output format writes them, one at a time, so that no more of the output is
// kept than a block (OutputBuffer.h): lines (with the details under each for --verbose), JSON
// (an array, or an object a line), or CSV.
#pragma once

#include "options/ScanOptions.h"
#include "scan/FoundPorts.h"
#include "text/OutputBuffer.h"
#include "text/TextEscapes.h"

#include "ports/PortEntry.h"

#include <memory>
#include <ostream>

namespace scan {

class PortOutput : public FoundPorts {
public:
    // Whether Print needs the port's details; without them it gets null.
    virtual bool NeedsDetails() const = 0;
    virtual void Print(const PortEntry& entry, const PortDetails* details) = 0;
    virtual void Finish() = 0;

    void Found(const PortEntry& entry, PortSource, const PortDetails* details) override {
        Print(entry, details);
    }
};

// The output is made in one buffer, which the stream gets a block at a time.
class BufferedOutput : public PortOutput {
public:
    explicit BufferedOutput(std::ostream& out) : buffer_(out) {}
    void Finish() override { buffer_.Flush(); }

protected:
    OutputBuffer buffer_;
};

// JSON and CSV for a terminal escape what the terminal would act on; lines always do.
std::unique_ptr<PortOutput> MakePortOutput(OutputFormat format, bool verbose, std::ostream& out,
                                           Reader reader = Reader::kProgram);

} // namespace scan
