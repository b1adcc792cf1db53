/*
 * Walks the subkeys of two base keys with plain registry calls, counting the calls by kind and the
 * ports found. Base opens each subkey it can and hands it to the step for that base; the values
 * the step reads steer the walk and are then dropped. The counts gather in result_, so a second
 * Run on the same Walk would add to the first.
 */
#include "BareScan.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace {

const DWORD kNameUnits = 128;
const char16_t kActive[] = u"Drivers\\Active";
const char16_t kBluetooth[] = u"Software\\Microsoft\\Bluetooth\\Serial\\Ports";

class Walk {
public:
    BareScanResult Run() {
        Base(kActive, &Walk::Instance);
        Base(kBluetooth, &Walk::BluetoothPort);
        return result_;
    }

private:
    using Step = void (Walk::*)(HKEY key);

    HKEY Open(const std::u16string& path) {
        ++result_.calls.open;
        HKEY key = NULL;
        return RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key) == 0 ? key : NULL;
    }

    void Close(HKEY key) {
        ++result_.calls.close;
        RegCloseKey(key);
    }

    void Base(const std::u16string& path, Step step) {
        HKEY base = Open(path);
        if (!base) {
            return;
        }
        for (DWORD index = 0;; ++index) {
            WCHAR name[kNameUnits];
            DWORD units = kNameUnits;
            ++result_.calls.enumerate;
            // Any failure ends the loop, the code for no more subkeys included.
            if (RegEnumKeyExW(base, index, name, &units, NULL, NULL, NULL, NULL) != 0) {
                break;
            }
            name[kNameUnits - 1] = 0;
            if (HKEY key = Open(path + u"\\" + name)) {
                (this->*step)(key);
                Close(key);
            }
        }
        Close(base);
    }

    // A buffer of the value's whole units, cut at its first null.
    std::optional<std::u16string> Read(HKEY key, const char16_t* name) {
        DWORD type = 0;
        DWORD bytes = 0;
        ++result_.calls.query;
        if (RegQueryValueExW(key, name, NULL, &type, NULL, &bytes) != 0) {
            return std::nullopt;
        }
        // Whole units only: a value of 5 bytes gets 2 units, so the second query is offered 4
        // bytes and fails.
        std::vector<char16_t> units(bytes / 2);
        DWORD written = static_cast<DWORD>(units.size() * 2);
        ++result_.calls.query;
        if (RegQueryValueExW(key, name, NULL, &type, reinterpret_cast<BYTE*>(units.data()),
                             &written) != 0) {
            return std::nullopt;
        }
        const std::u16string text(units.data(), written / 2);
        // With no null in the text, find gives npos and substr keeps it whole.
        return text.substr(0, text.find(u'\0'));
    }

    void Instance(HKEY key) {
        const std::optional<std::u16string> portName = Read(key, u"Name");
        if (!portName || portName->size() < 3 || _wcsnicmp(portName->c_str(), u"COM", 3) != 0) {
            return;
        }
        ++result_.ports;
        // The port is counted by now, so a missing Key or a driver key that does not open leaves
        // the count alone.
        if (const std::optional<std::u16string> driverPath = Read(key, u"Key")) {
            if (HKEY driver = Open(*driverPath)) {
                Read(driver, u"FriendlyName");
                Close(driver);
            }
        }
    }

    void BluetoothPort(HKEY key) {
        if (Read(key, u"Port")) {
            ++result_.ports;
        }
    }

    BareScanResult result_;
};

} // namespace

BareScanResult BareScan() {
    return Walk().Run();
}
