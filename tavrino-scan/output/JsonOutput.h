// A JSON object per port, every field in it, null for what the registry lacks: one array of
// them, or with --format=jsonl one object a line, for tools that read a stream. With --each,
// each object begins with "file", the file it is of as given.
#pragma once

#include "output/PortFields.h"
#include "output/PortOutput.h"

#include <array>
#include <string>

namespace scan {

class JsonOutput : public BufferedOutput {
public:
    enum class Framing { kArray, kLines };

    JsonOutput(Framing framing, const OutputChoices& choices, std::ostream& out);
    bool NeedsDetails() const override { return true; }
    void StartFile(const std::string& file) override;
    void Print(const PortEntry& entry, const PortDetails* details) override;
    void Finish() override;

private:
    const Framing framing_;
    const Reader reader_;
    std::array<std::string, kPortFields.size()> keys_; // what comes before each value
    bool printed_ = false;
    std::string fileAndPortKey_; // {"file": "FILE", "port": in --each's objects
};

} // namespace scan
