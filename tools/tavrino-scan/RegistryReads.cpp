/*
 * Walks a key's subkeys and reads single values through the Win32 registry functions. The walk
 * asks for names by index until the enumeration ends and hands each subkey it can open to the
 * caller's function. The value readers turn a failed read into an empty result, so callers see no
 * registry codes.
 */
#include "RegistryReads.h"

#include "ports/PortList.h"
#include "ports/ScanRegistry.h"

namespace scan {
namespace {

// Windows keeps key names to 255 characters.
const DWORD kKeyNameUnits = 256;

enum class SubkeyRead { kNamed, kNameTooLong, kEnd };

// The name of the subkey at the index of the enumeration.
SubkeyRead ReadSubkeyName(HKEY parent, DWORD index, std::u16string& name) {
    WCHAR units[kKeyNameUnits];
    // Goes in as the buffer's size with the null and comes back as the length without it, so 255
    // characters just fit.
    DWORD count = kKeyNameUnits;
    const LONG result = RegEnumKeyExW(parent, index, units, &count, NULL, NULL, NULL, NULL);
    if (result == ERROR_MORE_DATA) {
        // Kept apart from the end, so that one long name does not hide the subkeys after it.
        return SubkeyRead::kNameTooLong;
    }
    // Any other failure also ends the walk, which has no other way out.
    if (result != ERROR_SUCCESS || count >= kKeyNameUnits) {
        return SubkeyRead::kEnd;
    }
    name.assign(units, count);
    return SubkeyRead::kNamed;
}

} // namespace

// Returns how many names were too long; a subkey that does not open is skipped uncounted. The
// visit must not add or delete subkeys of the parent, since that shifts the indexes.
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
    // Asks for the type alone, because ReadAsText below takes other types too.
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

// When the read fails, the old text stays in place, so held must be looked at first.
void ReadAsText(HKEY key, LPCWSTR name, KeptText& into) {
    Text text;
    into.held = PortList::QueryStringValue(key, name, text) == ERROR_SUCCESS;
    if (into.held) {
        into.text.assign(text.Get(), text.Length());
    }
}

} // namespace scan
