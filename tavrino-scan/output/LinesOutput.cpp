#include "output/LinesOutput.h"

#include "text/TextEscapes.h"

namespace scan {

LinesOutput::LinesOutput(bool verbose, std::ostream& out) : BufferedOutput(out), verbose_(verbose) {
    for (std::size_t i = 0; i < kPortFields.size(); ++i) {
        labels_[i] = std::string("  ") + kPortFields[i].label + ": ";
    }
}

void LinesOutput::Print(const PortEntry& entry, const PortDetails* details) {
    AppendPrintable(ViewOf(entry.PortName), buffer_);
    buffer_.Append('\t');
    AppendPrintable(ViewOf(entry.Description), buffer_);
    buffer_.Append('\n');
    if (details) {
        for (std::size_t i = kFirstDetailField; i < kPortFields.size(); ++i) {
            AppendField(kPortFields[i].value(entry, *details), labels_[i]);
        }
    }
}

void LinesOutput::AppendField(const FieldValue& value, const std::string& label) {
    if (!value.text && !value.number) {
        return;
    }
    buffer_.Append(label);
    if (value.text) {
        AppendPrintable(*value.text, buffer_);
    } else {
        buffer_.AppendDecimal(*value.number);
    }
    buffer_.Append('\n');
}

} // namespace scan
