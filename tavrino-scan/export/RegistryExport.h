// tavrino-scan --export: the registry the files built, as a file that both this tool and
// Wine's `reg import` read back to the same keys and values.
#pragma once

#include "loading/RegistryFiles.h"

#include <ostream>
#include <string>

namespace scan {

// Writes every key and value of the engine's registry to the file as a "Windows Registry Editor
// Version 5.00" export in UTF-16LE with its byte order mark, CRLF line ends. A REG_SZ whose
// data is a plain text with one terminating null, of at most 1 MiB, is written as a string
// (a longer one as hex, in short lines, so that no line nears the reader's limit), a REG_DWORD of
// four bytes as dword:; every other value as hex(TYPE): with its bytes as they are, in lines
// of at most 80 characters. Keys without values are written too, so that they come back, and
// a registry of nothing but its roots is written as their lines.
// The export goes to a temporary file beside the file, which takes the file's place only once
// it is whole: when it cannot be written whole, or the file is one of those read, the file is
// left as it was and the result is false, after saying why on err. The path kExportToOutput
// writes to out, whose failures out keeps.
bool ExportRegistry(const std::string& path, const FileIdentities& read, std::ostream& out,
                    std::ostream& err);

const char kExportToOutput[] = "-";

} // namespace scan
