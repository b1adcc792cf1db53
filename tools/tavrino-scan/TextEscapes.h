// Registry texts as each output format writes them, in UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace scan {

// For lines people read: a control character as \xNN and a backslash as \\, so that every
// line reads one way.
std::string Printable(std::u16string_view text);
// A JSON string with its quotes; a unit of a broken surrogate pair as \uXXXX.
std::string JsonString(std::u16string_view text);
// An RFC 4180 field: in quotes, quotes doubled, when it holds a comma, a quote or a line break.
std::string CsvField(std::u16string_view text);

} // namespace scan
