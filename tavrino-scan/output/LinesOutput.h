// PORT<TAB>DESCRIPTION, a line per port; with --verbose, under it each field that has a value,
// two spaces in, as "label: value".
#pragma once

#include "output/PortFields.h"
#include "output/PortOutput.h"

#include <array>
#include <string>

namespace scan {

class LinesOutput : public BufferedOutput {
public:
    LinesOutput(bool verbose, std::ostream& out);
    bool NeedsDetails() const override { return verbose_; }
    void Print(const PortEntry& entry, const PortDetails* details) override;

private:
    void AppendField(const FieldValue& value, const std::string& label);

    const bool verbose_;
    std::array<std::string, kPortFields.size()> labels_; // "  label: "
};

} // namespace scan
