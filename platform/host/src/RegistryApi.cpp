// The four registry functions the port scan calls, answered from the in-memory registry.
#include "RegistryState.h"

#include "fake/CallLog.h"
#include "fake/Utf.h"

#include <windows.h>

#include <algorithm>
#include <iterator>

using namespace fake::registry;

namespace {

// Logs the number the caller passed in, not the pointer. It has to be read while the log arguments
// are built, before the call overwrites it with a result.
std::string Count(const DWORD* count) {
    return count ? fake::Dec(*count) : "null";
}

// Below a root the path as passed; below a handle the handle's path, `\`, the subkey.
std::string HandlePath(HKEY parent, const std::u16string& subKey) {
    // Roots are not in the handle table, so for them FindHandle gives null and the subkey stands
    // alone. A handle on `Drivers\Active` opened with `01` logs as `Drivers\Active\01`, and an
    // empty subkey adds no trailing `\`.
    OpenKey* handle = FindHandle(parent);
    if (!handle) {
        return fake::ToUtf8(subKey);
    }
    return subKey.empty() ? handle->path : handle->path + "\\" + fake::ToUtf8(subKey);
}

// An unknown handle, or a deleted key; 0 when the key can be used.
LONG KeyError(const std::shared_ptr<Key>& key) {
    if (!key) {
        return ERROR_INVALID_HANDLE;
    }
    return key->deleted ? kErrorKeyDeleted : ERROR_SUCCESS;
}

// Swaps in the bytes a test queued for this value, leaving its type as it was. Only the oldest
// matching entry is used, and it is erased, so several queued sizes take effect one per size
// query. The key is matched by identity and the name without regard to case.
void ApplyPendingResize(const std::shared_ptr<Key>& key, const std::u16string& name, Value& value) {
    std::vector<PendingResize>& resizes = TheState().resizes;
    auto resize = std::find_if(resizes.begin(), resizes.end(), [&](const PendingResize& pending) {
        return pending.key == key && SameName(pending.name, name);
    });
    if (resize != resizes.end()) {
        value.bytes = resize->bytes;
        resizes.erase(resize);
    }
}

} // namespace

LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM access, PHKEY result) {
    // A scripted status replaces the whole call: the tree is not consulted, no handle is issued
    // and the opened count stays as it is. The result is still nulled, so the caller is not left
    // with an old handle value.
    if (auto scripted =
            fake::Called("RegOpenKeyExW", {KeyArgument(key), fake::Text(subKey), fake::Dec(options),
                                           fake::Hex(access), fake::Pointer(result)})) {
        if (result) {
            *result = NULL;
        }
        return static_cast<LONG>(*scripted);
    }
    if (!result) {
        return ERROR_INVALID_PARAMETER;
    }
    *result = NULL;
    std::shared_ptr<Key> parent = ResolveKey(key);
    if (LONG error = KeyError(parent)) {
        return error;
    }
    // A null subkey counts as an empty one. It splits into no components, so FindKey returns the
    // parent itself and the caller gets a second, separate handle on the same key.
    const std::u16string text = subKey ? subKey : u"";
    const std::optional<Path> path = SplitPath(text);
    // A path that SplitPath rejects ends up like a missing key: both answer ERROR_FILE_NOT_FOUND.
    std::shared_ptr<Key> opened = path ? FindKey(parent, *path) : nullptr;
    if (!opened) {
        return ERROR_FILE_NOT_FOUND;
    }
    *result = IssueHandle(OpenKey{opened, HandlePath(key, text)});
    // Reached only on success, so failed and scripted opens do not count towards KeysOpened.
    ++TheState().opened;
    return ERROR_SUCCESS;
}

LONG RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameChars, LPDWORD reserved,
                   LPWSTR className, LPDWORD classChars, PFILETIME lastWrite) {
    if (auto scripted = fake::Called(
            "RegEnumKeyExW", {KeyArgument(key), fake::Dec(index), fake::Pointer(name),
                              Count(nameChars), fake::Pointer(reserved), fake::Pointer(className),
                              fake::Pointer(classChars), fake::Pointer(lastWrite)})) {
        return static_cast<LONG>(*scripted);
    }
    std::shared_ptr<Key> parent = ResolveKey(key);
    // The key is judged before the arguments, so an invalid or deleted key wins over a bad
    // parameter.
    if (LONG error = KeyError(parent)) {
        return error;
    }
    if (!name || !nameChars || reserved || (className && !classChars)) {
        return ERROR_INVALID_PARAMETER;
    }
    if (index >= parent->subkeys.size()) {
        return ERROR_NO_MORE_ITEMS;
    }
    // The index is a position in the map's name order, not a stable id. Creating or deleting a
    // subkey between two calls shifts the positions behind it.
    const std::u16string& subkeyName = std::next(parent->subkeys.begin(), index)->first;
    // The buffer must also hold the terminator: `COM1` has 4 units and needs a count of at least
    // 5. When it is too small, name and count are left untouched. On success the count excludes
    // the terminator and becomes 4.
    if (subkeyName.size() >= *nameChars) {
        return ERROR_MORE_DATA;
    }
    std::copy(subkeyName.begin(), subkeyName.end(), name);
    name[subkeyName.size()] = 0;
    *nameChars = static_cast<DWORD>(subkeyName.size());
    // Keys here have no class and no time of their own.
    if (className && *classChars > 0) {
        className[0] = 0;
    }
    if (classChars) {
        *classChars = 0;
    }
    if (lastWrite) {
        *lastWrite = FILETIME{0, 0};
    }
    return ERROR_SUCCESS;
}

LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                      LPDWORD dataBytes) {
    if (auto scripted = fake::Called(
            "RegQueryValueExW", {KeyArgument(key), fake::Text(valueName), fake::Pointer(reserved),
                                 fake::Pointer(type), fake::Pointer(data), Count(dataBytes)})) {
        return static_cast<LONG>(*scripted);
    }
    std::shared_ptr<Key> owner = ResolveKey(key);
    if (LONG error = KeyError(owner)) {
        return error;
    }
    if (reserved || (data && !dataBytes)) {
        return ERROR_INVALID_PARAMETER;
    }
    // A null name is looked up as the empty name, which is where the key's default value lives.
    const std::u16string name = valueName ? valueName : u"";
    auto found = owner->values.find(name);
    if (found == owner->values.end()) {
        return ERROR_FILE_NOT_FOUND;
    }
    Value& value = found->second;
    const DWORD size = static_cast<DWORD>(value.bytes.size());
    // The type is written before the size is checked, so the caller also gets it along with
    // ERROR_MORE_DATA.
    if (type) {
        *type = value.type;
    }
    if (!data) {
        if (dataBytes) {
            *dataBytes = size;
            // The size reported was taken before this swap, so the caller learns the old size and
            // meets the new bytes on its next call. With 10 bytes stored and 20 pending, the query
            // says 10, and a read into 10 bytes then gets ERROR_MORE_DATA and the size 20.
            ApplyPendingResize(owner, name, value);
        }
        return ERROR_SUCCESS;
    }
    if (*dataBytes < size) {
        *dataBytes = size;
        return ERROR_MORE_DATA;
    }
    std::copy(value.bytes.begin(), value.bytes.end(), data);
    *dataBytes = size;
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
    // The argument is formatted before the handle is erased; afterwards the log could show only
    // `hkey:?`.
    if (auto scripted = fake::Called("RegCloseKey", {KeyArgument(key)})) {
        return static_cast<LONG>(*scripted);
    }
    // Closing a root succeeds on Windows and changes nothing.
    if (RootKey(key)) {
        return ERROR_SUCCESS;
    }
    // Only the handle is checked, not whether its key was deleted, so a handle on a deleted key
    // can still be closed. A second close of the same handle finds nothing and fails.
    if (!FindHandle(key)) {
        return ERROR_INVALID_HANDLE;
    }
    TheState().handles.erase(reinterpret_cast<ULONG_PTR>(key));
    ++TheState().closed;
    return ERROR_SUCCESS;
}
