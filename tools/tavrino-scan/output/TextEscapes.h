// Registry texts as each output format writes them, in UTF-8, straight into the output:
// no string of its own for each field.
#pragma once

#include "output/OutputBuffer.h"

#include <string>
#include <string_view>

namespace scan {

// For lines people read: a control character (C0, DEL or C1, which a terminal may take as the
// start of a sequence) as \xNN and a backslash as \\, so that every line reads one way.
void AppendPrintable(std::u16string_view text, OutputBuffer& out);
std::string Printable(std::u16string_view text);
// A JSON string with its quotes; a unit of a broken surrogate pair as \uXXXX.
void AppendJsonString(std::u16string_view text, OutputBuffer& out);
// An RFC 4180 field: in quotes, quotes doubled, when it holds a comma, a quote or a line break.
void AppendCsvField(std::u16string_view text, OutputBuffer& out);

} // namespace scan
