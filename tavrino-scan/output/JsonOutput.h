// A JSON object per port, every field in it, null for what the registry lacks: one array of
// them, or with --format=jsonl one object a line, for tools that read a stream.
#pragma once

#include "output/PortFields.h"
#include "output/PortOutput.h"

#include <array>
#include <string>

namespace scan {

class JsonOutput : public BufferedOutput {
public:
    enum class Framing { kArray, kLines };

    JsonOutput(Framing framing, Reader reader, std::ostream& out);
    bool NeedsDetails() const override { return true; }
    void Print(const PortEntry& entry, const PortDetails* details) override;
    void Finish() override;

private:
    const Framing framing_;
    const Reader reader_;
    std::array<std::string, kPortFields.size()> keys_; // what comes before each value
    bool printed_ = false;
};

} // namespace scan
