/*
 * Writes the ports as one JSON array into the output's buffer. The constructor opens the array,
 * each Print adds an object and Finish closes it, so Finish comes once and last.
 */
#include "output/JsonOutput.h"

#include "output/TextEscapes.h"

namespace scan {

JsonOutput::JsonOutput(std::ostream& out) : BufferedOutput(out) {
    for (std::size_t i = 0; i < kPortFields.size(); ++i) {
        keys_[i] = std::string(i == 0 ? "{\"" : ", \"") + kPortFields[i].key + "\": ";
    }
    buffer_.Append('[');
}

void JsonOutput::Print(const PortEntry& entry, const PortDetails* details) {
    // The comma goes before an object, not after, since Print cannot know whether another port
    // follows.
    buffer_.Append(printed_ ? ",\n" : "\n");
    for (std::size_t i = 0; i < kPortFields.size(); ++i) {
        buffer_.Append(keys_[i]);
        // The details must not be null here, which is why NeedsDetails returns true.
        const FieldValue value = kPortFields[i].value(entry, *details);
        if (value.text) {
            AppendJsonString(*value.text, buffer_);
        } else if (value.number) {
            buffer_.AppendDecimal(*value.number);
        } else {
            buffer_.Append("null");
        }
    }
    buffer_.Append('}');
    printed_ = true;
}

void JsonOutput::Finish() {
    // Without ports the output is [] on one line.
    buffer_.Append(printed_ ? "\n]\n" : "]\n");
    BufferedOutput::Finish();
}

} // namespace scan
