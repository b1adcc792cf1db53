/*
 * Fills a PortList from two registry walks, first the active drivers and then the Bluetooth ports,
 * so entries stand in that order. For an active instance whose Name starts with COM, the scan
 * follows its Key to the driver's own key for a description. A Bluetooth port gets a fixed
 * description and a colon after its Port text. Both walks hand their entries to AddMade, and a
 * subkey that lacks what its entry needs is skipped without ending the walk.
 */
#include "ports/PortList.h"
#include "ports/PortScanObserver.h"
#include "ports/RegistryKey.h"
#include "ports/RegistryPaths.h"

namespace {

// Deletes a made entry unless the list took it, so that a failed Add leaks nothing.
class MadeEntry {
public:
    explicit MadeEntry(PortEntry* entry) : m_entry(entry) {}
    ~MadeEntry() { delete m_entry; }
    PortEntry* Release() {
        PortEntry* entry = m_entry;
        m_entry = NULL;
        return entry;
    }

private:
    MadeEntry(const MadeEntry&);
    MadeEntry& operator=(const MadeEntry&);

    PortEntry* m_entry;
};

// Only the first three characters count, and a shorter name never matches.
bool IsSerialDeviceName(const Text& name) {
    // Zero-filled, so the copy of at most three units stays terminated: "com7:" gives "com" and
    // matches, "CO" stays "CO" and does not.
    WCHAR prefix[4] = {0, 0, 0, 0};
    for (UINT i = 0; i < 3 && i < name.Length(); ++i) {
        prefix[i] = name.Get()[i];
    }
    return _wcsicmp(prefix, TEXT("COM")) == 0;
}

} // namespace

UINT PortList::Enumerate() {
    return Enumerate(NULL);
}

UINT PortList::Enumerate(PortScanObserver* observer) {
    Clear();
    RegistryKey activeDrivers;
    if (activeDrivers.Open(kActiveDriversPath) == ERROR_SUCCESS) {
        WCHAR name[kSubkeyNameUnits];
        DWORD index = 0;
        LONG result = ERROR_SUCCESS;
        // Any failure ends the walk, not just the end of the subkeys; index then counts those
        // walked, 3 after subkeys 0 to 2.
        for (; (result = activeDrivers.EnumerateSubkey(index, name)) == ERROR_SUCCESS; ++index) {
            HKEY key = NULL;
            if (OpenActiveDriverKey(name, &key) == ERROR_SUCCESS) {
                RegistryKey instance;
                // Held so that the key closes each turn, also when an Add further down raises.
                instance.Hold(key);
                AddDriverPort(name, instance.Get(), observer);
            }
        }
        if (observer) {
            observer->WalkEnded(PortScanObserver::kActiveDrivers, activeDrivers.Get(), index,
                                result);
        }
        activeDrivers.Close();
    }
    EnumerateBluetoothPorts(observer);
    return m_count;
}

void PortList::AddDriverPort(LPCWSTR subkeyName, HKEY instanceKey, PortScanObserver* observer) {
    Text portName;
    Text driverKeyPath;
    Text description;
    if (QueryStringValue(instanceKey, TEXT("Name"), portName) != ERROR_SUCCESS ||
        !IsSerialDeviceName(portName)) {
        return;
    }
    if (QueryStringValue(instanceKey, TEXT("Key"), driverKeyPath) == ERROR_SUCCESS) {
        RegistryKey driver;
        if (driver.Open(driverKeyPath.Get()) == ERROR_SUCCESS) {
            // The result is not checked: on failure the description stays empty and the port is
            // still listed.
            QueryStringValue(driver.Get(), TEXT("FriendlyName"), description);
            if (observer) {
                observer->DriverKeyRead(subkeyName, driverKeyPath.Get(), driver.Get());
            }
        }
    }
    // AddMade stands first so that the entry is added with or without an observer; it is then the
    // last, at m_count - 1.
    if (AddMade(PortEntry::Make(portName.Get(), description.Get())) && observer) {
        observer->EntryAdded(m_count - 1, PortScanObserver::kActiveDrivers, subkeyName,
                             instanceKey);
    }
}

void PortList::EnumerateBluetoothPorts() {
    EnumerateBluetoothPorts(NULL);
}

// Appends without clearing, so called by itself it adds to what the list already holds.
void PortList::EnumerateBluetoothPorts(PortScanObserver* observer) {
    RegistryKey ports;
    if (ports.Open(kBluetoothPortsPath) != ERROR_SUCCESS) {
        return;
    }
    WCHAR name[kSubkeyNameUnits];
    DWORD index = 0;
    LONG result = ERROR_SUCCESS;
    for (; (result = ports.EnumerateSubkey(index, name)) == ERROR_SUCCESS; ++index) {
        AddBluetoothPort(name, observer);
    }
    if (observer) {
        observer->WalkEnded(PortScanObserver::kBluetoothPorts, ports.Get(), index, result);
    }
}

void PortList::AddBluetoothPort(LPCWSTR subkeyName, PortScanObserver* observer) {
    Text path;
    if (!path.AssignJoined(kBluetoothPortPathPrefix, subkeyName)) {
        return;
    }
    RegistryKey port;
    Text portText;
    if (port.Open(path.Get()) != ERROR_SUCCESS ||
        QueryStringValue(port.Get(), TEXT("Port"), portText) != ERROR_SUCCESS ||
        !portText.Append(TEXT(":"))) {
        return;
    }
    if (AddMade(PortEntry::Make(portText.Get(), TEXT("Bluetooth"))) && observer) {
        observer->EntryAdded(m_count - 1, PortScanObserver::kBluetoothPorts, subkeyName,
                             port.Get());
    }
}

// No memory for the entry leaves the port out; no room in the list raises out of the scan.
bool PortList::AddMade(PortEntry* entry) {
    if (!entry) {
        return false;
    }
    // When Add raises, the entry is not yet the list's and made deletes it; after a successful
    // Add, Release must run or the list would keep a deleted entry.
    MadeEntry made(entry);
    Add(entry);
    made.Release();
    return true;
}
