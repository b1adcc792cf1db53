/*
 * Writes a port as a line of text, with its detail fields below when details are given. Without
 * headings, StartFile only sets lead_, which Print puts before each port's line until the next
 * file. With headings it writes to the buffer at once and lead_ stays empty. A file without ports
 * therefore still shows its heading, but leaves no trace in the plain form.
 */
#include "output/LinesOutput.h"

#include "text/TextEscapes.h"

#include "engine/Utf.h"

namespace scan {

LinesOutput::LinesOutput(const OutputChoices& choices, std::ostream& out)
    : BufferedOutput(choices.bom, out), verbose_(choices.verbose),
      headings_(choices.table || choices.verbose) {
    for (std::size_t i = 0; i < kPortFields.size(); ++i) {
        labels_[i] = std::string("  ") + kPortFields[i].label + ": ";
    }
}

void LinesOutput::StartFile(const std::string& file) {
    const std::string shown = Printable(engine::FromUtf8(file));
    if (!headings_) {
        lead_ = shown + '\t';
        return;
    }
    buffer_.Append(headed_ ? "\n==> " : "==> ");
    buffer_.Append(shown);
    buffer_.Append(" <==\n");
    headed_ = true;
}

void LinesOutput::Print(const PortEntry& entry, const PortDetails* details) {
    buffer_.Append(lead_);
    AppendPrintable(ViewOf(entry.PortName), buffer_);
    buffer_.Append('\t');
    AppendPrintable(ViewOf(entry.Description), buffer_);
    buffer_.Append('\n');
    if (!details) {
        return;
    }
    // Starts past port and description, which the line above already shows.
    for (std::size_t i = kFirstDetailField; i < kPortFields.size(); ++i) {
        AppendField(kPortFields[i].value(entry, *details), labels_[i]);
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
