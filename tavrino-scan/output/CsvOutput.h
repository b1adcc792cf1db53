// RFC 4180: a header of the JSON keys, then a record per port, CRLF after each; an empty field
// for what the registry lacks.
#pragma once

#include "output/PortOutput.h"

namespace scan {

class CsvOutput : public BufferedOutput {
public:
    CsvOutput(Reader reader, std::ostream& out);
    bool NeedsDetails() const override { return true; }
    void Print(const PortEntry& entry, const PortDetails* details) override;

private:
    const Reader reader_;
};

} // namespace scan
