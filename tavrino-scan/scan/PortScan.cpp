#include "scan/PortScan.h"

#include "scan/DroppedSubkeys.h"
#include "scan/PortDetailsReader.h"

#include "ports/PortScanObserver.h"
#include "ports/RegistryPaths.h"

#include <utility>

namespace scan {
namespace {

class ObservedScan : public PortScanObserver {
public:
    ObservedScan(const PortList& list, bool withDetails, FoundPorts& found, std::ostream& notes)
        : list_(list), withDetails_(withDetails), found_(found), notes_(notes) {}

    void DriverKeyRead(LPCWSTR subkeyName, LPCWSTR path, HKEY driverKey) override {
        if (withDetails_) {
            reader_.ReadDriverKey(subkeyName, path, driverKey);
        }
    }

    void EntryAdded(UINT index, Section section, LPCWSTR subkeyName, HKEY key) override {
        const PortSource source =
            section == kActiveDrivers ? PortSource::kDriver : PortSource::kBluetooth;
        PortDetails* details = withDetails_ ? &reader_.Read(source, subkeyName, key) : nullptr;
        const PortEntry& entry = list_.GetAt(index);
        const std::optional<PortOrigin> first =
            findings_.names.Add(list_, index, source, subkeyName);
        if (details && first) {
            details->sameNameAs.Assign(first->Key());
        }
        found_.Found(entry, source, details);
    }

    void WalkEnded(Section section, HKEY sectionKey, DWORD index, LONG result) override {
        const bool drivers = section == kActiveDrivers;
        if (drivers) {
            reader_.ForgetDriverKey();
            findings_.driverInstances = index > 0 || result != ERROR_NO_MORE_ITEMS;
        }
        NoteSubkeysTheScanDrops(drivers ? kActiveDriversPath : kBluetoothPortsPath, sectionKey,
                                index, result, notes_);
    }

    ScanFindings& Findings() { return findings_; }

private:
    const PortList& list_;
    const bool withDetails_;
    FoundPorts& found_;
    std::ostream& notes_;
    PortDetailsReader reader_;
    ScanFindings findings_;
};

} // namespace

ScanFindings ScanPorts(PortList& list, bool withDetails, FoundPorts& found, std::ostream& notes) {
    ObservedScan scan(list, withDetails, found, notes);
    list.Enumerate(&scan);
    return std::move(scan.Findings());
}

} // namespace scan
