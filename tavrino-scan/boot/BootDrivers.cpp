/*
 * Writes a key under Drivers\Active for each built-in driver that can start, with the Key and Name
 * values the port scan reads. ReadActiveSection first gathers the numbers and device names already
 * in use. Then, driver by driver, NameDriver picks a device name and WriteInstance creates the
 * key. Both update the one ActiveSection, so a name or number given to one driver is gone for the
 * later ones.
 */
#include "boot/BootDrivers.h"

#include "boot/BuiltInDrivers.h"
#include "boot/DeviceNames.h"
#include "reads/RegistryReads.h"

#include "engine/Utf.h"
#include "ports/ScanRegistry.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace scan {
namespace {

// Nine digits reach at most 999999999, so neither the sum in InstanceNumber nor the one added to
// its result overflows a DWORD.
const std::size_t kMostNumberDigits = 9;

struct ActiveSection {
    DWORD nextNumber = 1;
    DeviceNames names;
};

std::optional<DWORD> InstanceNumber(const std::u16string& name) {
    if (name.empty() || name.size() > kMostNumberDigits) {
        return std::nullopt;
    }
    DWORD number = 0;
    for (char16_t unit : name) {
        if (unit < u'0' || unit > u'9') {
            return std::nullopt;
        }
        number = number * 10 + (unit - u'0');
    }
    return number;
}

// Two digits at least, as the device numbers them.
std::u16string InstanceName(DWORD number) {
    const std::string digits = std::to_string(number);
    return engine::FromUtf8(digits.size() < 2 ? "0" + digits : digits);
}

// Numbering goes on above the highest number found and leaves gaps: "01" and "05" make the next 6.
// A subkey whose name is no number still has its device name taken. Without the section, numbering
// starts at 1.
ActiveSection ReadActiveSection() {
    ActiveSection active;
    RegistryKey section;
    if (section.Open(kActiveDriversPath) != ERROR_SUCCESS) {
        return active;
    }
    ForEachSubkey(section.Get(), [&active](const std::u16string& name, HKEY instance) {
        if (const std::optional<DWORD> number = InstanceNumber(name)) {
            active.nextNumber = std::max(active.nextNumber, *number + 1);
        }
        if (const std::optional<std::u16string> deviceName = ReadAsText(instance, u"Name")) {
            active.names.TakeName(*deviceName);
        }
    });
    return active;
}

// An unnamed driver still gets its instance, without a Name; a refused one gets none.
enum class Naming { kNamed, kUnnamed, kRefused };

// The device name the driver starts with, into name.
Naming NameDriver(const BuiltInDriver& driver, const std::string& keyPath, DeviceNames& names,
                  std::u16string& name, std::ostream& notes) {
    if (driver.prefix.empty()) {
        return Naming::kUnnamed;
    }
    const std::string unnamed = "tavrino-scan: --boot: " + keyPath + ": no device name: ";
    if (driver.prefix.size() != kDevicePrefixUnits) {
        notes << unnamed << "Prefix \"" << engine::ToUtf8(driver.prefix)
              << "\" is not three characters\n";
        return Naming::kUnnamed;
    }
    if (driver.index && *driver.index >= kDeviceIndexes) {
        notes << unnamed << "Index " << *driver.index << " is above 9\n";
        return Naming::kUnnamed;
    }
    // A driver that asks for an index gets that one or does not start; one that asks for none
    // takes a free one.
    if (driver.index && names.IsTaken(driver.prefix, *driver.index)) {
        notes << "tavrino-scan: --boot: " << keyPath << ": not started: its device name "
              << engine::ToUtf8(DeviceName(driver.prefix, *driver.index)) << " is taken\n";
        return Naming::kRefused;
    }
    const std::optional<DWORD> index = driver.index ? driver.index : names.FreeIndex(driver.prefix);
    if (!index) {
        notes << unnamed << engine::ToUtf8(driver.prefix) << "0: to "
              << engine::ToUtf8(driver.prefix) << "9: are all taken\n";
        return Naming::kUnnamed;
    }
    // Taken at once, so that a later driver with this prefix cannot get the same name.
    names.Take(driver.prefix, *index);
    name = DeviceName(driver.prefix, *index);
    return Naming::kNamed;
}

// The size counts the terminating null: the five units of "COM1:" give (5 + 1) * 2 = 12 bytes.
LONG SetSz(HKEY key, LPCWSTR name, const std::u16string& text) {
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>((text.size() + 1) * sizeof(char16_t)));
}

// A new key Drivers\Active\NN from number on, with the instance's values.
LONG WriteInstance(DWORD& number, const std::u16string& keyPath, const std::u16string& name,
                   std::u16string& instancePath) {
    for (;;) {
        instancePath = std::u16string(kActiveDriverPathPrefix) + InstanceName(number++);
        HKEY created = NULL;
        DWORD disposition = 0;
        const LONG result = RegCreateKeyExW(HKEY_LOCAL_MACHINE, instancePath.c_str(), 0, NULL, 0,
                                            KEY_WRITE, NULL, &created, &disposition);
        if (result != ERROR_SUCCESS) {
            return result;
        }
        RegistryKey instance;
        instance.Hold(created);
        // An existing key is left as it is and the next number tried. This can happen past
        // 999999999, as InstanceNumber ignores ten-digit names.
        if (disposition == REG_OPENED_EXISTING_KEY) {
            continue;
        }
        LONG written = SetSz(instance.Get(), u"Key", keyPath);
        if (written == ERROR_SUCCESS && !name.empty()) {
            written = SetSz(instance.Get(), u"Name", name);
        }
        return written;
    }
}

} // namespace

bool StartBuiltInDrivers(std::ostream& notes, std::ostream& err) {
    // Only tests that the key exists; the temporary closes it at once. Having nothing to start is
    // no failure, hence true.
    if (RegistryKey().Open(kBuiltInDriversPath) != ERROR_SUCCESS) {
        err << "tavrino-scan: --boot: the files have no HKEY_LOCAL_MACHINE\\Drivers\\BuiltIn: no "
               "driver to start\n";
        return true;
    }
    const std::vector<BuiltInDriver> drivers = ReadBuiltInDrivers(notes);
    ActiveSection active = ReadActiveSection();
    for (const BuiltInDriver& driver : drivers) {
        const std::u16string keyPath = std::u16string(kBuiltInDriversPath) + u"\\" + driver.keyName;
        std::u16string name;
        if (NameDriver(driver, engine::ToUtf8(keyPath), active.names, name, notes) ==
            Naming::kRefused) {
            // A refused driver still uses up a number: if 3 was next, no 03 is written and the
            // following driver gets 04.
            ++active.nextNumber;
            continue;
        }
        std::u16string instancePath;
        // ERROR_SUCCESS is 0, so only a failure enters here; instances already written stay.
        if (const LONG error = WriteInstance(active.nextNumber, keyPath, name, instancePath)) {
            err << "tavrino-scan: --boot: cannot write HKEY_LOCAL_MACHINE\\"
                << engine::ToUtf8(instancePath) << ": registry error " << error << '\n';
            return false;
        }
    }
    return true;
}

} // namespace scan
