#include "loading/RegistryFiles.h"

#include "loading/StandardInput.h"
#include "system/FileArguments.h"

#include "engine/RegFile.h"
#include "engine/Registry.h"

#include <optional>
#include <string>

namespace scan {
namespace {

const char kLeaveOutActive[] = "REGEDIT4\r\n\r\n[-HKEY_LOCAL_MACHINE\\Drivers\\Active]\r\n";

} // namespace

bool LoadRegistryFiles(const ScanOptions& options, std::ostream& err, FileIdentities& read) {
    engine::ClearRegistry();
    engine::RegFileOptions reading;
    reading.defines = options.defines;
    reading.warn = [&err](const std::string& warning) { err << warning << '\n'; };
    reading.opened = [&read](unsigned long long device, unsigned long long inode) {
        read.insert({device, inode});
    };
    const std::optional<std::vector<std::string>> files = ExpandFileArguments(options.files, err);
    if (!files) {
        return false;
    }
    for (const std::string& file : *files) {
        const std::optional<engine::RegFileError> error =
            file == "-" ? LoadStandardInput(reading) : engine::LoadRegFile(file, reading);
        if (error) {
            err << error->ToString() << '\n';
            return false;
        }
    }
    if (options.ignoreActive) {
        engine::LoadRegText(kLeaveOutActive, "--ignore-active");
    }
    return true;
}

} // namespace scan
