#include "boot/BootRun.h"

#include "boot/BootDrivers.h"
#include "boot/BuiltInDrivers.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace scan {

bool BootQuietly(bool verbose, std::ostream& err) {
    if (verbose) {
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

void HintAtBoot(bool driverInstances, std::ostream& err) {
    if (driverInstances) {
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

} // namespace scan
