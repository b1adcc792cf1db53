// tavrino-scan --export: the registry the files built, as a file that both this tool and
// Wine's `reg import` read back to the same keys and values.
#pragma once

#include "loading/RegistryFiles.h"

#include <ostream>
#include <string>

namespace scan {

// Writes every key and value of the engine's registry to the file as the engine's writer
// does (engine/RegFileWriter.h).
// The export goes to a temporary file beside the file, which takes the file's place only once
// it is whole: when it cannot be written whole, or the file is one of those read, the file is
// left as it was and the result is false, after saying why on err. The path kExportToOutput
// writes to out, whose failures out keeps.
bool ExportRegistry(const std::string& path, const FileIdentities& read, std::ostream& out,
                    std::ostream& err);

const char kExportToOutput[] = "-";

} // namespace scan
