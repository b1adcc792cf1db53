// RFC 4180: a header of the JSON keys, then a record per port, CRLF after each; an empty field
// for what the registry lacks. With --each, the first column is file, the file as given. With
// --bom, the form for Excel, a field that a spreadsheet would take for a formula is made inert.
#pragma once

#include "output/PortOutput.h"

#include <string>
#include <string_view>

namespace scan {

class CsvOutput : public BufferedOutput {
public:
    CsvOutput(const OutputChoices& choices, std::ostream& out);
    bool NeedsDetails() const override { return true; }
    void StartFile(const std::string& file) override;
    void Print(const PortEntry& entry, const PortDetails* details) override;

private:
    void AppendField(std::u16string_view text);

    std::u16string file_;
    const bool withFiles_;
    const Reader reader_;
    const bool spreadsheet_;
};

} // namespace scan
