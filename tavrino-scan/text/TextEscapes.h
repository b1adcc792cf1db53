// Registry texts as each output format writes them, in UTF-8, straight into the output:
// no string of its own for each field.
#pragma once

#include "text/OutputBuffer.h"

#include <string>
#include <string_view>

namespace scan {

// For lines people read: the text as stored, but for a control character (C0, DEL, C1) as
// \xNN. A backslash stays one, so that registry paths read as the registry editor shows them;
// JSON and CSV are the formats that read one way.
void AppendPrintable(std::u16string_view text, OutputBuffer& out);
std::string Printable(std::u16string_view text);
// A JSON string with its quotes; a unit of a broken surrogate pair as \uXXXX.
void AppendJsonString(std::u16string_view text, OutputBuffer& out);
// An RFC 4180 field: in quotes, quotes doubled, when it holds a comma, a quote or a line break.
void AppendCsvField(std::u16string_view text, OutputBuffer& out);

} // namespace scan
