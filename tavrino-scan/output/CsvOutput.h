// RFC 4180: a header of the JSON keys, then a record per port, CRLF after each; an empty field
// for what the registry lacks. With --each, the first column is file, the file as given.
#pragma once

#include "output/PortOutput.h"

#include <string>

namespace scan {

class CsvOutput : public BufferedOutput {
public:
    CsvOutput(const OutputChoices& choices, std::ostream& out);
    bool NeedsDetails() const override { return true; }
    void StartFile(const std::string& file) override;
    void Print(const PortEntry& entry, const PortDetails* details) override;

private:
    std::u16string file_;
    const bool withFiles_;
    const Reader reader_;
};

} // namespace scan
