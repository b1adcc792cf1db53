// Writes the engine's registry as a .reg file that both the reader (RegFile.h) and Wine's
// `reg import` read back to the same keys and values.
#pragma once

#include <cstdio>
#include <ostream>
#include <string>

namespace engine {

// Every key and value as a "Windows Registry Editor Version 5.00" export in UTF-16LE with its
// byte order mark, CRLF line ends. A REG_SZ whose data is a plain text with one terminating
// null, of at most 1 MiB, is written as a string (a longer one as hex, in short lines, so that
// no line nears the reader's limit), a REG_DWORD of four bytes as dword:; every other value as
// hex(TYPE): with its bytes as they are, in lines of at most 80 characters. Keys without
// values are written too, so that they come back, and a registry of nothing but its roots is
// written as their lines. Empty when all was written, else why not; the file or stream stays
// the caller's (a stream keeps its own failures).
std::string WriteRegFile(std::FILE* file);
std::string WriteRegFile(std::ostream& stream);

} // namespace engine
