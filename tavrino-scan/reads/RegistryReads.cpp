/*
 * Reads subkeys and values of the registry, and turns failures into an empty result or a skipped
 * key instead of an error code. ForEachSubkey walks the enumeration by index; ReadDword and ReadSz
 * insist on the stored type, while ReadAsText and KeptText::Read take any. KeptText is for
 * repeated reads: length_ and held_ tell how much of its storage counts.
 */
#include "reads/RegistryReads.h"

#include "ports/PortList.h"
#include "ports/ScanRegistry.h"

#include <algorithm>

namespace scan {
namespace {

// Windows keeps key names to 255 characters.
const DWORD kKeyNameUnits = 256;

enum class SubkeyRead { kNamed, kNameTooLong, kEnd };

// The name of the subkey at the index of the enumeration.
SubkeyRead ReadSubkeyName(HKEY parent, DWORD index, std::u16string& name) {
    WCHAR units[kKeyNameUnits];
    // Goes in as the room with the null and comes back as the length without it, so a name of 255
    // characters fits and one of 256 does not.
    DWORD count = kKeyNameUnits;
    const LONG result = RegEnumKeyExW(parent, index, units, &count, NULL, NULL, NULL, NULL);
    // Kept apart from the end of the enumeration, so that ForEachSubkey can count the name and go
    // on to the next index.
    if (result == ERROR_MORE_DATA) {
        return SubkeyRead::kNameTooLong;
    }
    if (result != ERROR_SUCCESS || count >= kKeyNameUnits) {
        return SubkeyRead::kEnd;
    }
    name.assign(units, count);
    return SubkeyRead::kNamed;
}

} // namespace

std::size_t ForEachSubkey(HKEY parent,
                          const std::function<void(const std::u16string&, HKEY)>& visit) {
    std::size_t tooLong = 0;
    std::u16string name;
    for (DWORD index = 0;; ++index) {
        const SubkeyRead read = ReadSubkeyName(parent, index, name);
        if (read == SubkeyRead::kEnd) {
            return tooLong;
        }
        HKEY opened = NULL;
        if (read == SubkeyRead::kNameTooLong) {
            ++tooLong;
        } else if (RegOpenKeyExW(parent, name.c_str(), 0, KEY_READ, &opened) == ERROR_SUCCESS) {
            RegistryKey key;
            key.Hold(opened);
            // The next subkey overwrites name, so visit has to copy it to keep it.
            visit(name, key.Get());
        }
    }
}

std::optional<DWORD> ReadDword(HKEY key, LPCWSTR name) {
    DWORD type = REG_NONE;
    DWORD value = 0;
    DWORD bytes = sizeof value;
    if (RegQueryValueExW(key, name, NULL, &type, reinterpret_cast<LPBYTE>(&value), &bytes) !=
            ERROR_SUCCESS ||
        type != REG_DWORD || bytes != sizeof value) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::u16string> ReadSz(HKEY key, LPCWSTR name) {
    DWORD type = REG_NONE;
    DWORD bytes = 0;
    if (RegQueryValueExW(key, name, NULL, &type, NULL, &bytes) != ERROR_SUCCESS || type != REG_SZ) {
        return std::nullopt;
    }
    return ReadAsText(key, name);
}

std::optional<std::u16string> ReadAsText(HKEY key, LPCWSTR name) {
    Text text;
    if (PortList::QueryStringValue(key, name, text) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return std::u16string(text.Get(), text.Length());
}

LPCWSTR KeptText::Terminated() {
    // Only a full buffer grows; otherwise the null overwrites old room. "COM3" assigned over
    // "COM12" leaves the units "COM32" with length 4, and the null replaces the '2'.
    if (units_.size() == length_) {
        units_.push_back(0);
    }
    units_[length_] = 0;
    return units_.data();
}

void KeptText::Assign(std::u16string_view text) {
    if (units_.size() < text.size()) {
        units_.resize(text.size());
    }
    std::copy(text.begin(), text.end(), units_.begin());
    length_ = text.size();
    held_ = true;
}

// The text that PortList::QueryStringValue reads, without a buffer of its own: the value's
// units up to the first null, nothing for a value of an odd size, which does not fit the
// buffer it makes.
void KeptText::Read(HKEY key, LPCWSTR name) {
    DWORD bytes = static_cast<DWORD>(units_.size() * sizeof(WCHAR));
    LONG result =
        RegQueryValueExW(key, name, NULL, NULL, reinterpret_cast<LPBYTE>(units_.data()), &bytes);
    // The first try uses the room at hand. With none, a value of 10 bytes gives ERROR_MORE_DATA
    // and its size, and the second try reads it into 5 units.
    if (result == ERROR_MORE_DATA) {
        units_.resize(bytes / sizeof(WCHAR));
        bytes = static_cast<DWORD>(units_.size() * sizeof(WCHAR));
        result = RegQueryValueExW(key, name, NULL, NULL, reinterpret_cast<LPBYTE>(units_.data()),
                                  &bytes);
    }
    // An odd size that fits the old room reads without error, so it is refused here. length_ then
    // keeps its old value, and View means nothing while held_ is false.
    held_ = result == ERROR_SUCCESS && bytes % sizeof(WCHAR) == 0;
    if (held_) {
        const std::size_t units = bytes / sizeof(WCHAR);
        // The search ends with the units just read, because text of earlier reads may lie beyond
        // them.
        length_ = static_cast<std::size_t>(
            std::find(units_.begin(), units_.begin() + units, u'\0') - units_.begin());
    }
}

} // namespace scan
