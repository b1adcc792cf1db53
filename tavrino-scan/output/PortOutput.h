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
#include <string>

namespace scan {

// What the command line asks of the output.
struct OutputChoices {
    OutputFormat format = OutputFormat::kLines;
    bool verbose = false;
    bool table = false;
    bool withFiles = false; // --each: every port with the file it is of
    bool bom = false;
    // JSON and CSV for a terminal escape what the terminal would act on; lines always do.
    Reader reader = Reader::kProgram;
};

class PortOutput : public FoundPorts {
public:
    // Whether Print needs the port's details; without them it gets null.
    virtual bool NeedsDetails() const = 0;
    // With withFiles: the ports printed next are the file's, as given on the command line.
    virtual void StartFile(const std::string& file) = 0;
    virtual void Print(const PortEntry& entry, const PortDetails* details) = 0;
    virtual void Finish() = 0;

    void Found(const PortEntry& entry, PortSource, const PortDetails* details) override {
        Print(entry, details);
    }
};

// The output is made in one buffer, which the stream gets a block at a time.
class BufferedOutput : public PortOutput {
public:
    // With bom, the output begins with UTF-8's byte order mark, which tells Excel and Notepad
    // the encoding.
    BufferedOutput(bool bom, std::ostream& out) : buffer_(out) {
        if (bom) {
            buffer_.Append("\xEF\xBB\xBF");
        }
    }
    void Finish() override { buffer_.Flush(); }

protected:
    OutputBuffer buffer_;
};

std::unique_ptr<PortOutput> MakePortOutput(const OutputChoices& choices, std::ostream& out);

} // namespace scan
