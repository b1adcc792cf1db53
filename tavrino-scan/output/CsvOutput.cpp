/*
 * Writes the ports as CSV, with the header and every record made by walking kPortFields, so that
 * their columns agree. The constructor buffers the header after the base has put any byte order
 * mark there, and each Print adds one record. With withFiles_, StartFile has to come before the
 * ports of its file, since Print repeats that text in each record.
 */
#include "output/CsvOutput.h"

#include "output/PortFields.h"
#include "text/TextEscapes.h"

#include "engine/Utf.h"

namespace scan {

CsvOutput::CsvOutput(const OutputChoices& choices, std::ostream& out)
    : BufferedOutput(choices.bom, out), withFiles_(choices.withFiles), reader_(choices.reader),
      spreadsheet_(choices.bom) {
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
        AppendField(file_);
        buffer_.Append(',');
    }
    for (std::size_t i = 0; i < kPortFields.size(); ++i) {
        if (i > 0) {
            buffer_.Append(',');
        }
        // details must not be null here, which is why NeedsDetails asks for them. A missing value
        // leaves nothing between its commas, so the later columns keep their places.
        const FieldValue value = kPortFields[i].value(entry, *details);
        if (value.text) {
            AppendField(*value.text);
        } else if (value.number) {
            buffer_.AppendDecimal(*value.number);
        }
    }
    buffer_.Append("\r\n");
}

// The byte order mark is for Excel: with it the fields are made for a spreadsheet too.
void CsvOutput::AppendField(std::u16string_view text) {
    if (spreadsheet_) {
        AppendSpreadsheetCsvField(text, buffer_, reader_);
    } else {
        AppendCsvField(text, buffer_, reader_);
    }
}

} // namespace scan
