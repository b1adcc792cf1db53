#include "output/CsvOutput.h"

#include "output/PortFields.h"
#include "text/TextEscapes.h"

namespace scan {

CsvOutput::CsvOutput(Reader reader, std::ostream& out) : BufferedOutput(out), reader_(reader) {
    for (std::size_t i = 0; i < kPortFields.size(); ++i) {
        if (i > 0) {
            buffer_.Append(',');
        }
        buffer_.Append(kPortFields[i].key);
    }
    buffer_.Append("\r\n");
}

void CsvOutput::Print(const PortEntry& entry, const PortDetails* details) {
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
