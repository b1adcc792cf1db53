/*
 * Flattens the registry into one map from full path to values by a depth-first walk. TakeSnapshot
 * runs a single Walk over the roots in turn; Key records the watched values of a key and then
 * enumerates its subkeys, and Subkey opens each of them and calls back into Key. Every level of
 * that recursion adds to the same map, which is moved out once at the end.
 */
#include "RegistrySnapshot.h"

#include "FuzzCheck.h"

namespace {

struct Root {
    HKEY key;
    const char16_t* name;
};

const Root kRoots[] = {{HKEY_CLASSES_ROOT, u"HKCR"},
                       {HKEY_CURRENT_USER, u"HKCU"},
                       {HKEY_LOCAL_MACHINE, u"HKLM"},
                       {HKEY_USERS, u"HKU"}};

SnapshotKey ReadValues(HKEY key, const std::vector<std::u16string>& names) {
    SnapshotKey snapshot;
    for (const std::u16string& name : names) {
        DWORD type = 0;
        DWORD bytes = 0;
        // Any failure of this size query counts as an absent value and leaves no entry.
        if (RegQueryValueExW(key, name.c_str(), NULL, &type, NULL, &bytes) != ERROR_SUCCESS) {
            continue;
        }
        SnapshotValue value{type, std::vector<BYTE>(bytes)};
        DWORD written = bytes;
        // The second query must fill exactly the size the first one gave, so a 5-byte value is
        // compared as 5 bytes.
        FUZZ_CHECK(RegQueryValueExW(key, name.c_str(), NULL, &type, value.bytes.data(), &written) ==
                           ERROR_SUCCESS &&
                       written == bytes,
                   "a value that reported its size could not be read");
        snapshot.values[name] = value;
    }
    return snapshot;
}

class Walk {
public:
    // The extra unit holds the terminating null: a limit of 10 gives a buffer of 11.
    Walk(std::size_t longestName, const std::vector<std::u16string>& values)
        : nameUnits_(longestName + 1), values_(values) {}

    void Key(HKEY key, const std::u16string& path) {
        snapshot_[path] = ReadValues(key, values_);
        std::vector<WCHAR> name(nameUnits_);
        for (DWORD index = 0;; ++index) {
            // RegEnumKeyExW replaces units with the length of the name it wrote, so the full
            // buffer size is set again before each call.
            DWORD units = static_cast<DWORD>(name.size());
            const LONG result =
                RegEnumKeyExW(key, index, name.data(), &units, NULL, NULL, NULL, NULL);
            if (result != ERROR_SUCCESS) {
                FUZZ_CHECK(result == ERROR_NO_MORE_ITEMS, "a subkey name did not fit");
                return;
            }
            Subkey(key, path, std::u16string(name.data(), units));
        }
    }

    RegistrySnapshot Take() { return std::move(snapshot_); }

private:
    // A name with a null unit in it cannot be passed to RegOpenKeyExW whole: it is listed but
    // not entered, since its cut-off name could open its parent again.
    void Subkey(HKEY parent, const std::u16string& path, const std::u16string& name) {
        const std::u16string subpath = path + u"\\" + name;
        if (name.find(u'\0') != std::u16string::npos) {
            snapshot_[subpath] = SnapshotKey();
            return;
        }
        HKEY key = NULL;
        FUZZ_CHECK(RegOpenKeyExW(parent, name.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS,
                   "an enumerated subkey does not open");
        Key(key, subpath);
        RegCloseKey(key);
    }

    std::size_t nameUnits_;
    // Held by reference: the caller's vector must outlive the walk.
    const std::vector<std::u16string>& values_;
    RegistrySnapshot snapshot_;
};

} // namespace

RegistrySnapshot TakeSnapshot(std::size_t longestName, const std::vector<std::u16string>& values) {
    Walk walk(longestName, values);
    for (const Root& root : kRoots) {
        walk.Key(root.key, root.name);
    }
    return walk.Take();
}
