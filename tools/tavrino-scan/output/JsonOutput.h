// One JSON array of an object per port, every field in it, null for what the registry lacks.
#pragma once

#include "output/PortFields.h"
#include "output/PortOutput.h"

#include <array>
#include <string>

namespace scan {

class JsonOutput : public BufferedOutput {
public:
    explicit JsonOutput(std::ostream& out);
    bool NeedsDetails() const override { return true; }
    void Print(const PortEntry& entry, const PortDetails* details) override;
    void Finish() override;

private:
    std::array<std::string, kPortFields.size()> keys_; // what comes before each value
    bool printed_ = false;
};

} // namespace scan
