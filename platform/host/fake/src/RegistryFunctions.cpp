// The registry functions of the tests: each call is logged with its arguments and can be
// scripted; the ones that are not scripted are answered by the engine's registry.
#include "RegistryRecord.h"

#include "engine/Registry.h"
#include "engine/RegistryCalls.h"
#include "engine/Utf.h"
#include "fake/CallLog.h"

#include <windows.h>

#include <algorithm>

using namespace fake::registry;

namespace {

const char* const kRootNames[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE",
                                  "HKEY_USERS"};

// The registry and the record are emptied together: entries left behind would name handles the
// registry has forgotten, and a resize not yet used would change a value of the next test.
[[maybe_unused]] const bool registered = fake::OnReset([] {
    engine::ClearRegistry();
    TheRecord() = Record();
});

// Null for a root, for a handle not in the record and for a recorded one the engine has forgotten.
// The pointer goes into the record's vector, so it holds only until an entry is added or removed;
// callers use it at once.
const OpenedKey* FindOpened(HKEY key) {
    const std::vector<OpenedKey>& open = TheRecord().open;
    auto found = std::find_if(open.begin(), open.end(),
                              [key](const OpenedKey& opened) { return opened.handle == key; });
    return found != open.end() && StillOpen(*found) ? &*found : nullptr;
}

// The key as the log shows it: a root's name, "hkey:<path>", or "hkey:?".
std::string KeyArgument(HKEY key) {
    const ULONG_PTR value = reinterpret_cast<ULONG_PTR>(key);
    // The four roots are consecutive values, so the distance from the first is the index:
    // 0x80000002 gives 2, HKEY_LOCAL_MACHINE.
    if (value >= 0x80000000u && value < 0x80000004u) {
        return kRootNames[value - 0x80000000u];
    }
    const OpenedKey* opened = FindOpened(key);
    return opened ? "hkey:" + opened->path : "hkey:?";
}

// Called before the engine runs, so the log shows the count the caller passed in, not the one it
// gets back.
std::string Count(const DWORD* count) {
    return count ? fake::Dec(*count) : "null";
}

// Below a root the path as passed; below a handle the handle's path, `\`, the subkey.
std::string HandlePath(HKEY parent, LPCWSTR subKey) {
    const std::string sub = engine::ToUtf8(subKey);
    const OpenedKey* opened = FindOpened(parent);
    if (!opened) {
        return sub;
    }
    // A handle opened as `Drivers\Active` with the subkey `10` gives `Drivers\Active\10`; an empty
    // subkey gives the handle's own path, without a trailing separator.
    return sub.empty() ? opened->path : opened->path + "\\" + sub;
}

// Carries out the oldest waiting resize that fits this value, if there is one. A null value name
// counts as the empty name.
void ApplyPendingResize(HKEY key, LPCWSTR valueName) {
    const std::u16string_view name = valueName ? valueName : u"";
    std::vector<PendingResize>& resizes = TheRecord().resizes;
    for (auto resize = resizes.begin(); resize != resizes.end(); ++resize) {
        // The caller has a handle and the entry a root and a path, so the engine has to tell
        // whether both mean the same value.
        if (engine::SameValue(key, name, resize->root, resize->path, resize->name)) {
            engine::ReplaceValueData(resize->root, resize->path, resize->name, resize->bytes.data(),
                                     resize->bytes.size());
            // The erase invalidates the iterator, so the loop must end here; a further entry for
            // the same value stays for the next size query.
            resizes.erase(resize);
            return;
        }
    }
}

} // namespace

namespace fake::registry {

Record& TheRecord() {
    static Record record;
    return record;
}

bool StillOpen(const OpenedKey& key) {
    return engine::IsOpenHandle(key.handle);
}

} // namespace fake::registry

LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM access, PHKEY result) {
    if (auto scripted =
            fake::Called("RegOpenKeyExW", {KeyArgument(key), fake::Text(subKey), fake::Dec(options),
                                           fake::Hex(access), fake::Pointer(result)})) {
        // A scripted answer opens nothing, even when it is ERROR_SUCCESS: the caller gets a null
        // handle and the record stays as it was.
        if (result) {
            *result = NULL;
        }
        return static_cast<LONG>(*scripted);
    }
    const LONG error = engine::registry::OpenKey(key, subKey, options, access, result);
    if (error == ERROR_SUCCESS) {
        TheRecord().open.push_back(OpenedKey{*result, HandlePath(key, subKey)});
        ++TheRecord().opened;
    }
    return error;
}

LONG RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameChars, LPDWORD reserved,
                   LPWSTR className, LPDWORD classChars, PFILETIME lastWrite) {
    if (auto scripted = fake::Called(
            "RegEnumKeyExW", {KeyArgument(key), fake::Dec(index), fake::Pointer(name),
                              Count(nameChars), fake::Pointer(reserved), fake::Pointer(className),
                              fake::Pointer(classChars), fake::Pointer(lastWrite)})) {
        // Neither the name buffer nor its count is written when the answer is scripted.
        return static_cast<LONG>(*scripted);
    }
    return engine::registry::EnumKey(key, index, name, nameChars, reserved, className, classChars,
                                     lastWrite);
}

LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                      LPDWORD dataBytes) {
    if (auto scripted = fake::Called(
            "RegQueryValueExW", {KeyArgument(key), fake::Text(valueName), fake::Pointer(reserved),
                                 fake::Pointer(type), fake::Pointer(data), Count(dataBytes)})) {
        return static_cast<LONG>(*scripted);
    }
    const LONG error =
        engine::registry::QueryValue(key, valueName, reserved, type, data, dataBytes);
    // The resize comes after the engine has reported the size, so the caller holds the old one:
    // told 4 bytes, it may find 8 on its second query. A failed query, or one that reads data,
    // leaves the entry waiting.
    if (error == ERROR_SUCCESS && !data && dataBytes) {
        ApplyPendingResize(key, valueName);
    }
    return error;
}

LONG RegCloseKey(HKEY key) {
    // A scripted answer leaves the handle open in the engine, so OpenKeys still lists it and the
    // close is not counted.
    if (auto scripted = fake::Called("RegCloseKey", {KeyArgument(key)})) {
        return static_cast<LONG>(*scripted);
    }
    // Has to be asked before the close: afterwards the engine no longer knows the handle,
    // FindOpened would give null, and the close would go uncounted.
    const bool opened = FindOpened(key) != nullptr;
    const LONG error = engine::registry::CloseKey(key);
    if (error == ERROR_SUCCESS && opened) {
        std::vector<OpenedKey>& open = TheRecord().open;
        // The search cannot come back empty, since FindOpened saw this entry above; erasing end()
        // would be undefined. Erasing in place keeps the others oldest first.
        open.erase(std::find_if(open.begin(), open.end(),
                                [key](const OpenedKey& entry) { return entry.handle == key; }));
        ++TheRecord().closed;
    }
    return error;
}

LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR className, DWORD options,
                     REGSAM access, LPSECURITY_ATTRIBUTES security, PHKEY result,
                     LPDWORD disposition) {
    if (auto scripted = fake::Called("RegCreateKeyExW",
                                     {KeyArgument(key), fake::Text(subKey), fake::Dec(reserved),
                                      fake::Pointer(className), fake::Dec(options),
                                      fake::Hex(access), fake::Pointer(security),
                                      fake::Pointer(result), fake::Pointer(disposition)})) {
        if (result) {
            *result = NULL;
        }
        return static_cast<LONG>(*scripted);
    }
    const LONG error = engine::registry::CreateKey(key, subKey, reserved, className, options,
                                                   access, security, result, disposition);
    // A key that already existed is recorded like a new one: the disposition plays no part, as
    // either way the caller has a handle to close.
    if (error == ERROR_SUCCESS) {
        TheRecord().open.push_back(OpenedKey{*result, HandlePath(key, subKey)});
        ++TheRecord().opened;
    }
    return error;
}

LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data,
                    DWORD dataBytes) {
    if (auto scripted = fake::Called(
            "RegSetValueExW", {KeyArgument(key), fake::Text(valueName), fake::Dec(reserved),
                               fake::Dec(type), fake::Pointer(data), fake::Dec(dataBytes)})) {
        return static_cast<LONG>(*scripted);
    }
    return engine::registry::SetValue(key, valueName, reserved, type, data, dataBytes);
}
