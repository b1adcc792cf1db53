// PORT<TAB>DESCRIPTION, a line per port; with --verbose, under it each field that has a value,
// two spaces in, as "label: value". With --each,
// FILE<TAB> before each line, as grep -H writes it; with --table or --verbose instead a
// heading line for each file, "==> FILE <==", as head writes it, a blank line between.
#pragma once

#include "output/PortFields.h"
#include "output/PortOutput.h"

#include <array>
#include <string>

namespace scan {

class LinesOutput : public BufferedOutput {
public:
    LinesOutput(const OutputChoices& choices, std::ostream& out);
    bool NeedsDetails() const override { return verbose_; }
    void StartFile(const std::string& file) override;
    void Print(const PortEntry& entry, const PortDetails* details) override;

private:
    void AppendField(const FieldValue& value, const std::string& label);

    const bool verbose_;
    const bool headings_;
    bool headed_ = false;
    std::string lead_; // "FILE<TAB>" before each port's line, in --each's lines
    std::array<std::string, kPortFields.size()> labels_; // "  label: "
};

} // namespace scan
