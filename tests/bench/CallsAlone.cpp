/*
 * Makes a port scan's registry calls with buffers that are used again and again, and counts the
 * calls and the ports. Base goes through the subkeys of a key and hands each one it can open to
 * Instance or BluetoothPort, which read values through the one ValueText. That text and the path
 * buffer are overwritten at each use, so a value lasts until the next Read and a path until the
 * next Below.
 */
#include "BareScan.h"

#include <windows.h>

#include <vector>

namespace {

const DWORD kNameUnits = 128;
const WCHAR kActive[] = u"Drivers\\Active";
const WCHAR kBluetooth[] = u"Software\\Microsoft\\Bluetooth\\Serial\\Ports";
// The longer base path sets the size. sizeof counts its null, whose place the backslash takes, so
// base, backslash and a name of 127 units with its null fit exactly.
const std::size_t kPathUnits = sizeof kBluetooth / sizeof(WCHAR) + kNameUnits;

// A value's text into a buffer of its whole units and a null after them; a value too large
// for the stack gets the heap.
class ValueText {
public:
    bool Read(HKEY key, const WCHAR* name, ScanCalls& calls) {
        DWORD type = 0;
        DWORD bytes = 0;
        ++calls.query;
        if (RegQueryValueExW(key, name, NULL, &type, NULL, &bytes) != ERROR_SUCCESS) {
            return false;
        }
        const DWORD bufferBytes = bytes & ~static_cast<DWORD>(1);
        // The null needs one unit more than the value, hence less than: 511 units still fit
        // stack_, while 512 go to the heap with room for 513.
        units_ = bufferBytes / 2 < kStackUnits ? stack_ : Heap(bufferBytes / 2 + 1);
        DWORD written = bufferBytes;
        ++calls.query;
        if (RegQueryValueExW(key, name, NULL, &type, reinterpret_cast<BYTE*>(units_), &written) !=
            ERROR_SUCCESS) {
            return false;
        }
        // A query that succeeds wrote no more than bufferBytes, so the null lands at the latest in
        // the spare unit.
        units_[written / 2] = 0;
        return true;
    }
    const WCHAR* Get() const { return units_; }

private:
    static const std::size_t kStackUnits = 512;
    WCHAR* Heap(std::size_t units) {
        heap_.resize(units);
        return heap_.data();
    }
    WCHAR stack_[kStackUnits];
    std::vector<WCHAR> heap_;
    // Points into this same object, so a copied ValueText would still read the buffer of the
    // first.
    WCHAR* units_ = stack_;
};

class Scan {
public:
    BareScanResult Run() {
        Base(kActive, &Scan::Instance);
        Base(kBluetooth, &Scan::BluetoothPort);
        return result_;
    }

private:
    using Step = void (Scan::*)(HKEY key);

    HKEY Open(const WCHAR* path) {
        ++result_.calls.open;
        HKEY key = NULL;
        return RegOpenKeyExW(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key) == ERROR_SUCCESS ? key
                                                                                           : NULL;
    }
    void Close(HKEY key) {
        ++result_.calls.close;
        RegCloseKey(key);
    }
    // "base\name", in the path buffer.
    const WCHAR* Below(const WCHAR* base, const WCHAR* name) {
        std::size_t at = 0;
        for (const WCHAR* unit = base; *unit; ++unit) {
            path_[at++] = *unit;
        }
        path_[at++] = u'\\';
        for (const WCHAR* unit = name; *unit; ++unit) {
            path_[at++] = *unit;
        }
        path_[at] = 0;
        return path_;
    }

    void Base(const WCHAR* path, Step step) {
        HKEY base = Open(path);
        if (!base) {
            return;
        }
        WCHAR name[kNameUnits];
        for (DWORD index = 0;; ++index) {
            DWORD units = kNameUnits;
            ++result_.calls.enumerate;
            if (RegEnumKeyExW(base, index, name, &units, NULL, NULL, NULL, NULL) != ERROR_SUCCESS) {
                break;
            }
            name[kNameUnits - 1] = 0;
            if (HKEY key = Open(Below(path, name))) {
                (this->*step)(key);
                Close(key);
            }
        }
        Close(base);
    }

    void Instance(HKEY key) {
        // No test of the length is needed: _wcsnicmp stops at the null, so a shorter name does not
        // match.
        if (!text_.Read(key, u"Name", result_.calls) || _wcsnicmp(text_.Get(), u"COM", 3) != 0) {
            return;
        }
        ++result_.ports;
        if (!text_.Read(key, u"Key", result_.calls)) {
            return;
        }
        // Open is done with the path before the next Read overwrites it.
        if (HKEY driver = Open(text_.Get())) {
            text_.Read(driver, u"FriendlyName", result_.calls);
            Close(driver);
        }
    }

    void BluetoothPort(HKEY key) {
        if (text_.Read(key, u"Port", result_.calls)) {
            ++result_.ports;
        }
    }

    BareScanResult result_;
    ValueText text_;
    WCHAR path_[kPathUnits];
};

} // namespace

BareScanResult CallsAlone() {
    return Scan().Run();
}
