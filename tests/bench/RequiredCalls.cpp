/*
 * Walks two base keys of the registry in the order a port scan takes them and counts the registry
 * calls by kind. BaseKey opens a base key, enumerates its subkeys and hands each name to a step,
 * Instance or BluetoothPort, which opens the subkey and reads the values it needs. The counts
 * gather in one shared RegistryCalls, raised just before the call they stand for, so a call that
 * fails is counted too.
 */
#include "RequiredCalls.h"

#include "model/SerialName.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// In UTF-16 units, the terminating null included.
const DWORD kNameUnits = 128;

class Walk {
public:
    RegistryCalls Run() {
        BaseKey(u"Drivers\\Active", &Walk::Instance);
        BaseKey(u"Software\\Microsoft\\Bluetooth\\Serial\\Ports", &Walk::BluetoothPort);
        return calls_;
    }

private:
    using SubkeyStep = void (Walk::*)(const std::u16string& basePath, const std::u16string& name);

    // A null return leaves nothing to close, so callers call Close only after an Open that worked.
    HKEY Open(const std::u16string& path) {
        ++calls_.open;
        HKEY key = NULL;
        return RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key) == 0 ? key : NULL;
    }

    void Close(HKEY key) {
        ++calls_.close;
        RegCloseKey(key);
    }

    void BaseKey(const std::u16string& path, SubkeyStep step) {
        HKEY key = Open(path);
        if (!key) {
            return;
        }
        for (DWORD index = 0;; ++index) {
            WCHAR name[kNameUnits];
            // RegEnumKeyExW overwrites this with the length of the name it found, so it must be
            // set to the full size again for each subkey.
            DWORD units = kNameUnits;
            ++calls_.enumerate;
            if (RegEnumKeyExW(key, index, name, &units, NULL, NULL, NULL, NULL) != 0) {
                break;
            }
            (this->*step)(path, name);
        }
        Close(key);
    }

    // The value's text as the scan reads it: a buffer of its whole units, cut at a null.
    std::optional<std::u16string> Read(HKEY key, const char16_t* name) {
        DWORD type = 0;
        DWORD bytes = 0;
        ++calls_.query;
        if (RegQueryValueExW(key, name, NULL, &type, NULL, &bytes) != 0) {
            return std::nullopt;
        }
        // Rounded down to whole units: 7 bytes give 3 units, and the second query then offers 6
        // bytes.
        std::vector<char16_t> units(bytes / 2);
        DWORD written = static_cast<DWORD>(units.size() * 2);
        ++calls_.query;
        if (RegQueryValueExW(key, name, NULL, &type, reinterpret_cast<BYTE*>(units.data()),
                             &written) != 0) {
            return std::nullopt;
        }
        const std::u16string text(units.data(), written / 2);
        // Without a null, find returns npos and substr keeps the whole text.
        return text.substr(0, text.find(u'\0'));
    }

    void Instance(const std::u16string& basePath, const std::u16string& name) {
        HKEY key = Open(basePath + u"\\" + name);
        if (!key) {
            return;
        }
        const std::optional<std::u16string> portName = Read(key, u"Name");
        if (portName && BeginsWithCom(*portName)) {
            if (const std::optional<std::u16string> driverPath = Read(key, u"Key")) {
                if (HKEY driver = Open(*driverPath)) {
                    // The text is dropped: the read is made for the queries it adds to the count.
                    Read(driver, u"FriendlyName");
                    Close(driver);
                }
            }
        }
        Close(key);
    }

    void BluetoothPort(const std::u16string& basePath, const std::u16string& name) {
        HKEY key = Open(basePath + u"\\" + name);
        if (key) {
            Read(key, u"Port");
            Close(key);
        }
    }

    RegistryCalls calls_;
};

} // namespace

RegistryCalls RequiredCalls() {
    return Walk().Run();
}
