#include "engine/RegistryCalls.h"

#include "RegistryState.h"

#include <algorithm>

namespace engine::registry {
namespace {

// An unknown handle, or a deleted key; 0 when the key can be used.
LONG KeyError(const Key* key) {
    if (!key) {
        return ERROR_INVALID_HANDLE;
    }
    return key->Deleted() ? kErrorKeyDeleted : ERROR_SUCCESS;
}

} // namespace

LONG OpenKey(HKEY key, LPCWSTR subKey, DWORD, REGSAM, PHKEY result) {
    if (!result) {
        return ERROR_INVALID_PARAMETER;
    }
    *result = NULL;
    Key* parent = ResolveKey(key);
    if (LONG error = KeyError(parent)) {
        return error;
    }
    Key* opened = FindKey(*parent, subKey ? subKey : u"");
    if (!opened) {
        return ERROR_FILE_NOT_FOUND;
    }
    *result = TheState().handles.Issue(*opened);
    return ERROR_SUCCESS;
}

LONG EnumKey(HKEY key, DWORD index, LPWSTR name, LPDWORD nameChars, LPDWORD reserved,
             LPWSTR className, LPDWORD classChars, PFILETIME lastWrite) {
    const Key* parent = ResolveKey(key);
    if (LONG error = KeyError(parent)) {
        return error;
    }
    if (!name || !nameChars || reserved || (className && !classChars)) {
        return ERROR_INVALID_PARAMETER;
    }
    if (index >= parent->SubkeyCount()) {
        return ERROR_NO_MORE_ITEMS;
    }
    const std::u16string_view subkeyName = parent->SubkeyInOrder(index).Name();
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

LONG QueryValue(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                LPDWORD dataBytes) {
    const Key* owner = ResolveKey(key);
    if (LONG error = KeyError(owner)) {
        return error;
    }
    if (reserved || (data && !dataBytes)) {
        return ERROR_INVALID_PARAMETER;
    }
    const Value* value = owner->FindValue(valueName ? valueName : u"");
    if (!value) {
        return ERROR_FILE_NOT_FOUND;
    }
    if (type) {
        *type = value->Type();
    }
    if (!data) {
        if (dataBytes) {
            *dataBytes = value->Size();
        }
        return ERROR_SUCCESS;
    }
    if (*dataBytes < value->Size()) {
        *dataBytes = value->Size();
        return ERROR_MORE_DATA;
    }
    std::copy(value->Data(), value->Data() + value->Size(), data);
    *dataBytes = value->Size();
    return ERROR_SUCCESS;
}

LONG CreateKey(HKEY key, LPCWSTR subKey, DWORD, LPWSTR, DWORD, REGSAM, LPSECURITY_ATTRIBUTES,
               PHKEY result, LPDWORD disposition) {
    if (!result) {
        return ERROR_INVALID_PARAMETER;
    }
    *result = NULL;
    Key* parent = ResolveKey(key);
    if (LONG error = KeyError(parent)) {
        return error;
    }
    const std::u16string_view path = subKey ? subKey : u"";
    const bool existed = FindKey(*parent, path) != nullptr;
    Key* made = MakeKey(*parent, path);
    if (!made) {
        return ERROR_INVALID_PARAMETER;
    }
    if (disposition) {
        *disposition = existed ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    }
    *result = TheState().handles.Issue(*made);
    return ERROR_SUCCESS;
}

LONG SetValue(HKEY key, LPCWSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD dataBytes) {
    Key* owner = ResolveKey(key);
    if (LONG error = KeyError(owner)) {
        return error;
    }
    if (!data && dataBytes > 0) {
        return ERROR_INVALID_PARAMETER;
    }
    owner->SetValue(valueName ? valueName : u"", type, data, dataBytes);
    return ERROR_SUCCESS;
}

LONG CloseKey(HKEY key) {
    // Closing a root succeeds on Windows and changes nothing.
    if (RootKey(key)) {
        return ERROR_SUCCESS;
    }
    return TheState().handles.Close(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

} // namespace engine::registry
