// Registry texts as each output format writes them, in UTF-8, straight into the output:
// no string of its own for each field.
#pragma once

#include "text/OutputBuffer.h"

#include <string>
#include <string_view>

namespace scan {

// A character that changes how the text around it shows without showing itself: a bidi
// control or mark, a zero-width character, a line or paragraph separator.
bool IsUnseenFormatting(char32_t c);

// For lines people read: the text as stored, but for a control character (C0, DEL, C1) as
// \xNN and an unseen formatting character as \uXXXX, so that the text reads as it is stored.
// A backslash stays one, so that registry paths read as the registry editor shows them; JSON
// and CSV are the formats that read one way.
void AppendPrintable(std::u16string_view text, OutputBuffer& out);
std::string Printable(std::u16string_view text);
// UTF-8, such as a message that quotes a file, with the escapes of Printable but for its line
// ends; a byte that is no part of UTF-8 as \xNN.
std::string PrintableUtf8(std::string_view text);
// The same into at, which has room for kMostPrintableUtf8Growth bytes for each byte of text,
// from i on, which moves past what was written; with more to come, a character cut short at
// the end waits. Returns where the bytes written end.
char* WritePrintableUtf8(std::string_view text, std::size_t& i, char* at, bool more);
const std::size_t kMostPrintableUtf8Growth = 4;

// Who reads JSON and CSV: a program, which gets the data exact, or a person at a terminal, who
// sees no control or unseen formatting character act.
enum class Reader { kProgram, kTerminal };

// A JSON string with its quotes; a unit of a broken surrogate pair as \uXXXX, and for a
// terminal DEL, C1 and unseen formatting characters too.
void AppendJsonString(std::u16string_view text, OutputBuffer& out,
                      Reader reader = Reader::kProgram);
// An RFC 4180 field: in quotes, quotes doubled, when it holds a comma, a quote or a line break;
// for a terminal with the escapes of Printable.
void AppendCsvField(std::u16string_view text, OutputBuffer& out, Reader reader = Reader::kProgram);
// The same for a spreadsheet: a field that would start a formula there (its first character
// =, +, -, @, a tab or a CR) is quoted with a ' before it, which shows it as the text it is.
void AppendSpreadsheetCsvField(std::u16string_view text, OutputBuffer& out,
                               Reader reader = Reader::kProgram);

} // namespace scan
