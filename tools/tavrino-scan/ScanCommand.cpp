#include "ScanCommand.h"

#include "BootDrivers.h"
#include "BuiltInDrivers.h"
#include "DroppedSubkeys.h"
#include "FileArguments.h"
#include "HelpText.h"
#include "PrintPorts.h"
#include "RegistryExport.h"
#include "ScanOptions.h"
#include "StandardInput.h"

#include "host/RegFile.h"
#include "host/Registry.h"
#include "ports/PortList.h"
#include "ports/RegistryKey.h"
#include "ports/RegistryPaths.h"

#include <algorithm>
#include <optional>
#include <sstream>

namespace scan {
namespace {

const char kLeaveOutActive[] = "REGEDIT4\r\n\r\n[-HKEY_LOCAL_MACHINE\\Drivers\\Active]\r\n";

bool LoadFiles(const ScanOptions& options, std::ostream& err) {
    host::RegFileOptions reading;
    reading.defines = options.defines;
    reading.warn = [&err](const std::string& warning) { err << warning << '\n'; };
    const std::optional<std::vector<std::string>> files = ExpandFileArguments(options.files, err);
    if (!files) {
        return false;
    }
    for (const std::string& file : *files) {
        const std::optional<host::RegFileError> error =
            file == "-" ? LoadStandardInput(reading) : host::LoadRegFile(file, reading);
        if (error) {
            err << error->ToString() << '\n';
            return false;
        }
    }
    if (options.ignoreActive) {
        host::LoadRegText(kLeaveOutActive, "--ignore-active");
    }
    return true;
}

// Quiet but for one line, unless --verbose asks for each driver.
bool Boot(const ScanOptions& options, std::ostream& err) {
    if (options.verbose) {
        return StartBuiltInDrivers(err, err);
    }
    std::ostringstream notes;
    const bool started = StartBuiltInDrivers(notes, err);
    const std::string noted = notes.str();
    const auto count = std::count(noted.begin(), noted.end(), '\n');
    if (count > 0) {
        err << "tavrino-scan: --boot: " << count
            << (count == 1 ? " built-in driver was" : " built-in drivers were")
            << " not started or left without a device name (--verbose tells which)\n";
    }
    return started;
}

bool HasDriverInstances() {
    RegistryKey active;
    WCHAR name[kSubkeyNameUnits];
    return active.Open(kActiveDriversPath) == ERROR_SUCCESS &&
           active.EnumerateSubkey(0, name) != ERROR_NO_MORE_ITEMS;
}

// Files with drivers to start but no instance of any: a device image, read without --boot.
void HintAtBoot(std::ostream& err) {
    if (HasDriverInstances()) {
        return;
    }
    std::ostream none(nullptr);
    const std::size_t drivers = ReadBuiltInDrivers(none).size();
    if (drivers > 0) {
        err << "tavrino-scan: the files have " << drivers
            << " built-in drivers but no driver instance (HKEY_LOCAL_MACHINE\\Drivers\\Active): "
               "they look like a device image's registry; add --boot to start the drivers as "
               "the device does\n";
    }
}

} // namespace

int RunScanCommand(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
    const std::optional<ScanOptions> options = ParseScanOptions(arguments, err);
    if (!options) {
        err << "Try 'tavrino-scan --help'.\n";
        return kUsageError;
    }
    if (options->help || options->version) {
        out << (options->help ? kHelpText : kVersionText);
        return kScanned;
    }
    host::ClearRegistry();
    if (!LoadFiles(*options, err)) {
        return kFailed;
    }
    if (options->boot ? !Boot(*options, err) : (HintAtBoot(err), false)) {
        return kFailed;
    }
    if (!options->exportFile.empty() && !ExportRegistry(options->exportFile, err)) {
        return kFailed;
    }
    NoteSubkeysTheScanDrops(err);
    PortList list;
    try {
        list.Enumerate();
    } catch (const PortListFailure&) {
        err << "tavrino-scan: out of memory for the port list\n";
        return kFailed;
    }
    PrintPorts(list, *options, out);
    return kScanned;
}

} // namespace scan
