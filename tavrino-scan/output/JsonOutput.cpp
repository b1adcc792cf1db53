/*
 * Writes each port as a JSON object, alternating prepared key text with the values. The
 * constructor builds the keys and opens the array, StartFile prepares a first key that carries the
 * file, and Print adds one object. Finish has to be called even when no port was printed, or the
 * array stays open.
 */
#include "output/JsonOutput.h"

#include "text/TextEscapes.h"

#include "engine/Utf.h"

#include <sstream>

namespace scan {

JsonOutput::JsonOutput(Framing framing, const OutputChoices& choices, std::ostream& out)
    : BufferedOutput(choices.bom, out), framing_(framing), reader_(choices.reader) {
    for (std::size_t i = 0; i < kPortFields.size(); ++i) {
        keys_[i] = std::string(i == 0 ? "{\"" : ", \"") + kPortFields[i].key + "\": ";
    }
    if (framing_ == Framing::kArray) {
        buffer_.Append('[');
    }
}

// The file's field and the key of the port after it, as one piece before each port's value.
void JsonOutput::StartFile(const std::string& file) {
    std::ostringstream field;
    {
        OutputBuffer into(field);
        into.Append("{\"file\": ");
        AppendJsonString(engine::FromUtf8(file), into, reader_);
        into.Append(std::string(", \"") + kPortFields[0].key + "\": ");
    }
    fileAndPortKey_ = field.str();
}

void JsonOutput::Print(const PortEntry& entry, const PortDetails* details) {
    // The separator goes before an object, not after it, because only the next Print shows that
    // another one follows.
    if (framing_ == Framing::kArray) {
        buffer_.Append(printed_ ? ",\n" : "\n");
    }
    for (std::size_t i = 0; i < kPortFields.size(); ++i) {
        buffer_.Append(i == 0 && !fileAndPortKey_.empty() ? fileAndPortKey_ : keys_[i]);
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
        // With no port the array comes out as "[]". It is closed before the base flushes the
        // buffer.
        buffer_.Append(printed_ ? "\n]\n" : "]\n");
    }
    BufferedOutput::Finish();
}

} // namespace scan
