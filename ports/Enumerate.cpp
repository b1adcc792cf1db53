/*
 * Rebuilds the port list from two places in the registry: the active drivers first, then the
 * Bluetooth ports. Each subkey found is turned into a name and a description, made into a
 * PortEntry and handed to the list through AddMade. A subkey that cannot be opened or lacks a
 * needed value is skipped and the scan goes on. Only a list that cannot grow stops it, by an
 * exception.
 */
#include "ports/PortList.h"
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
    // Copying is declared but kept private, since two owners would delete the same entry twice.
    MadeEntry(const MadeEntry&);
    MadeEntry& operator=(const MadeEntry&);

    PortEntry* m_entry;
};

// Only the first three characters count, and a shorter name never matches.
bool IsSerialDeviceName(const Text& name) {
    // The fourth unit stays zero and terminates the text for the comparison. `com7` leaves `com`
    // and matches; `CO` stays shorter than the pattern and does not.
    WCHAR prefix[4] = {0, 0, 0, 0};
    for (UINT i = 0; i < 3 && i < name.Length(); ++i) {
        prefix[i] = name.Get()[i];
    }
    return _wcsicmp(prefix, TEXT("COM")) == 0;
}

} // namespace

UINT PortList::Enumerate() {
    // Destroys the entries of an earlier scan, so references obtained from GetAt end here.
    Clear();
    RegistryKey activeDrivers;
    if (activeDrivers.Open(kActiveDriversPath) == ERROR_SUCCESS) {
        WCHAR name[kSubkeyNameUnits];
        for (DWORD index = 0; activeDrivers.EnumerateSubkey(index, name) == ERROR_SUCCESS;
             ++index) {
            HKEY key = NULL;
            if (OpenActiveDriverKey(name, &key) == ERROR_SUCCESS) {
                RegistryKey instance;
                // On success the raw key is this caller's to close, so it is handed to the holder
                // before anything else can fail.
                instance.Hold(key);
                AddDriverPort(instance.Get());
            }
        }
        activeDrivers.Close();
    }
    // Runs even when the active drivers could not be opened.
    EnumerateBluetoothPorts();
    return m_count;
}

void PortList::AddDriverPort(HKEY instanceKey) {
    Text portName;
    Text driverKeyPath;
    Text description;
    if (QueryStringValue(instanceKey, TEXT("Name"), portName) != ERROR_SUCCESS ||
        !IsSerialDeviceName(portName)) {
        return;
    }
    // The description is optional: if the driver key or its name cannot be read, the port is still
    // listed with an empty one.
    if (QueryStringValue(instanceKey, TEXT("Key"), driverKeyPath) == ERROR_SUCCESS) {
        RegistryKey driver;
        if (driver.Open(driverKeyPath.Get()) == ERROR_SUCCESS) {
            QueryStringValue(driver.Get(), TEXT("FriendlyName"), description);
        }
    }
    AddMade(PortEntry::Make(portName.Get(), description.Get()));
}

void PortList::EnumerateBluetoothPorts() {
    RegistryKey ports;
    if (ports.Open(kBluetoothPortsPath) != ERROR_SUCCESS) {
        return;
    }
    WCHAR name[kSubkeyNameUnits];
    for (DWORD index = 0; ports.EnumerateSubkey(index, name) == ERROR_SUCCESS; ++index) {
        AddBluetoothPort(name);
    }
}

void PortList::AddBluetoothPort(LPCWSTR subkeyName) {
    Text path;
    if (!path.AssignJoined(kBluetoothPortPathPrefix, subkeyName)) {
        return;
    }
    RegistryKey port;
    Text portText;
    // The colon is added to the stored text, so a Port value of `COM7` is listed as `COM7:`.
    if (port.Open(path.Get()) != ERROR_SUCCESS ||
        QueryStringValue(port.Get(), TEXT("Port"), portText) != ERROR_SUCCESS ||
        !portText.Append(TEXT(":"))) {
        return;
    }
    AddMade(PortEntry::Make(portText.Get(), TEXT("Bluetooth")));
}

// No memory for the entry leaves the port out; no room in the list raises out of the scan.
void PortList::AddMade(PortEntry* entry) {
    if (!entry) {
        return;
    }
    // The guard must exist before Add, which may throw while the entry is still unowned. Release
    // comes after Add has stored the entry; without it the list would keep a pointer to a deleted
    // one.
    MadeEntry made(entry);
    Add(entry);
    made.Release();
}
