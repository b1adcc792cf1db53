/*
 * Stands between the command and the boot code and decides how much of its notes the user sees. A
 * quiet boot collects the notes and passes on only their count, while errors go straight to err in
 * both modes. The hint only reads the registry and starts nothing.
 */
#include "boot/BootRun.h"

#include "boot/BootDrivers.h"
#include "boot/BuiltInDrivers.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace scan {

bool BootQuietly(bool verbose, std::ostream& notes, std::ostream& err) {
    if (verbose) {
        return StartBuiltInDrivers(notes, err);
    }
    std::ostringstream each;
    const bool started = StartBuiltInDrivers(each, err);
    const std::string noted = each.str();
    // Each note is one line, so the newlines count the drivers: three give "3 built-in drivers
    // were", one gives "1 built-in driver was".
    const auto count = std::count(noted.begin(), noted.end(), '\n');
    if (count > 0) {
        notes << "tavrino-scan: --boot: " << count
              << (count == 1 ? " built-in driver was" : " built-in drivers were")
              << " not started or left without a device name (--verbose tells which)\n";
    }
    return started;
}

void HintAtBoot(bool driverInstances, bool oneFile, std::ostream& notes) {
    if (driverInstances) {
        return;
    }
    // A stream with a null buffer drops what is written to it, so the hint brings no notes of its
    // own about subkeys.
    std::ostream none(nullptr);
    const std::size_t drivers = ReadBuiltInDrivers(none).size();
    if (drivers > 0) {
        notes << "tavrino-scan: " << (oneFile ? "the file has " : "the files have ") << drivers
              << " built-in drivers but no driver instance (HKEY_LOCAL_MACHINE\\Drivers\\Active): "
              << (oneFile ? "it looks" : "they look")
              << " like a device image's registry; add --boot to start the drivers as the device "
                 "does\n";
    }
}

} // namespace scan
