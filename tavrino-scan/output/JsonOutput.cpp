#include "output/JsonOutput.h"

#include "text/TextEscapes.h"

namespace scan {

JsonOutput::JsonOutput(Framing framing, Reader reader, std::ostream& out)
    : BufferedOutput(out), framing_(framing), reader_(reader) {
    for (std::size_t i = 0; i < kPortFields.size(); ++i) {
        keys_[i] = std::string(i == 0 ? "{\"" : ", \"") + kPortFields[i].key + "\": ";
    }
    if (framing_ == Framing::kArray) {
        buffer_.Append('[');
    }
}

void JsonOutput::Print(const PortEntry& entry, const PortDetails* details) {
    if (framing_ == Framing::kArray) {
        buffer_.Append(printed_ ? ",\n" : "\n");
    }
    for (std::size_t i = 0; i < kPortFields.size(); ++i) {
        buffer_.Append(keys_[i]);
        const FieldValue value = kPortFields[i].value(entry, *details);
        if (value.text) {
            AppendJsonString(*value.text, buffer_, reader_);
        } else if (value.number) {
            buffer_.AppendDecimal(*value.number);
        } else {
            buffer_.Append("null");
        }
    }
    buffer_.Append(framing_ == Framing::kArray ? "}" : "}\n");
    printed_ = true;
}

void JsonOutput::Finish() {
    if (framing_ == Framing::kArray) {
        buffer_.Append(printed_ ? "\n]\n" : "]\n");
    }
    BufferedOutput::Finish();
}

} // namespace scan
