/*
 * Fills the host's registry afresh from the files of the command line and stops at the first that
 * fails; what earlier files brought then stays loaded.
 */
#include "loading/RegistryFiles.h"

#include "loading/StandardInput.h"

#include "host/RegFile.h"
#include "host/Registry.h"

#include <optional>
#include <string>

namespace scan {
namespace {

const char kLeaveOutActive[] = "REGEDIT4\r\n\r\n[-HKEY_LOCAL_MACHINE\\Drivers\\Active]\r\n";

} // namespace

bool LoadRegistryFiles(const ScanOptions& options, std::ostream& err) {
    host::ClearRegistry();
    host::RegFileOptions reading;
    reading.defines = options.defines;
    reading.warn = [&err](const std::string& warning) { err << warning << '\n'; };
    for (const std::string& file : options.files) {
        const std::optional<host::RegFileError> error =
            file == "-" ? LoadStandardInput(reading) : host::LoadRegFile(file, reading);
        if (error) {
            err << error->ToString() << '\n';
            return false;
        }
    }
    // Done after the last file, since a file loaded later could bring the key back.
    if (options.ignoreActive) {
        host::LoadRegText(kLeaveOutActive, "--ignore-active");
    }
    return true;
}

} // namespace scan
