/*
 * Fills the engine's one registry from the files and records which of them brought driver
 * instances. Callbacks given to the reader collect warnings, file identities and keys during each
 * load. The list of files with instances later decides whether NoteMergedDevices has anything to
 * say.
 */
#include "loading/RegistryFiles.h"

#include "loading/StandardInput.h"

#include "engine/RegFile.h"
#include "engine/Registry.h"

#include "ports/RegistryPaths.h"

#include <optional>
#include <string>
#include <string_view>

namespace scan {
namespace {

// In a registry file a minus before the key's name deletes the key with all below it.
const char kLeaveOutActive[] = "REGEDIT4\r\n\r\n[-HKEY_LOCAL_MACHINE\\Drivers\\Active]\r\n";

bool IsDriverInstance(HKEY root, std::u16string_view path) {
    const std::u16string_view prefix = kActiveDriverPathPrefix;
    // A path no longer than the prefix names no instance. The length test also keeps path[at]
    // within bounds below.
    if (root != HKEY_LOCAL_MACHINE || path.size() <= prefix.size()) {
        return false;
    }
    for (std::size_t at = 0; at < prefix.size(); ++at) {
        if (engine::FoldedNameUnit(path[at]) != engine::FoldedNameUnit(prefix[at])) {
            return false;
        }
    }
    return true;
}

} // namespace

bool LoadRegistryFiles(const std::vector<std::string>& files, const ScanOptions& options,
                       std::ostream& notes, std::ostream& err, FileIdentities& read,
                       LoadedFiles& loaded) {
    // The registry outlives a call, so without this a second load would add to the first.
    engine::ClearRegistry();
    bool instances = false;
    engine::RegFileOptions reading;
    reading.defines = options.defines;
    reading.emptyIsError = true;
    reading.warn = [&notes](const std::string& warning) { notes << warning << '\n'; };
    reading.opened = [&read](unsigned long long device, unsigned long long inode) {
        read.insert({device, inode});
    };
    reading.keySet = [&instances](HKEY root, std::u16string_view path) {
        instances = instances || IsDriverInstance(root, path);
    };
    for (const std::string& file : files) {
        // Reset for each file, because the callback only ever sets the flag and would otherwise
        // credit later files with an earlier one's instances.
        instances = false;
        const std::optional<engine::RegFileError> error =
            file == "-" ? LoadStandardInput(reading) : engine::LoadRegFile(file, reading);
        if (error) {
            err << error->ToString() << '\n';
            // The first failure ends the load; what the files before it set stays in the registry.
            return false;
        }
        if (instances) {
            loaded.withDriverInstances.push_back(file);
        }
    }
    // Comes after the last file, so that no file can bring the key back. The record of files with
    // instances is not changed by it.
    if (options.ignoreActive) {
        engine::LoadRegText(kLeaveOutActive, "--ignore-active");
    }
    return true;
}

void NoteMergedDevices(const LoadedFiles& loaded, std::ostream& notes) {
    const std::vector<std::string>& files = loaded.withDriverInstances;
    if (files.size() < 2) {
        return;
    }
    notes << "tavrino-scan: warning: " << files.size()
          << " files hold running drivers (Drivers\\Active), as each device's export does: "
          << files[0] << ", " << files[1];
    // The first two files are named and the others counted: four files end in "and 2 more".
    if (files.size() > 2) {
        notes << " and " << files.size() - 2 << " more";
    }
    notes << "; they are merged here as one device's registry, and --each scans each file as a "
             "device of its own\n";
}

} // namespace scan
