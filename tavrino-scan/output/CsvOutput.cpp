#include "output/CsvOutput.h"

#include "output/PortFields.h"
#include "text/TextEscapes.h"

#include "engine/Utf.h"

namespace scan {

CsvOutput::CsvOutput(const OutputChoices& choices, std::ostream& out)
    : BufferedOutput(choices.bom, out), withFiles_(choices.withFiles), reader_(choices.reader) {
    if (withFiles_) {
        buffer_.Append("file,");
    }
    for (std::size_t i = 0; i < kPortFields.size(); ++i) {
        if (i > 0) {
            buffer_.Append(',');
        }
        buffer_.Append(kPortFields[i].key);
    }
    buffer_.Append("\r\n");
}

void CsvOutput::StartFile(const std::string& file) {
    file_ = engine::FromUtf8(file);
}

void CsvOutput::Print(const PortEntry& entry, const PortDetails* details) {
    if (withFiles_) {
        AppendCsvField(file_, buffer_, reader_);
        buffer_.Append(',');
    }
    for (std::size_t i = 0; i < kPortFields.size(); ++i) {
        if (i > 0) {
            buffer_.Append(',');
        }
        const FieldValue value = kPortFields[i].value(entry, *details);
        if (value.text) {
            AppendCsvField(*value.text, buffer_, reader_);
        } else if (value.number) {
            buffer_.AppendDecimal(*value.number);
        }
    }
    buffer_.Append("\r\n");
}

} // namespace scan
