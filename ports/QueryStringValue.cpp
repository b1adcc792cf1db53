#include "ports/PortList.h"

namespace {

// The units before the first null, within what the registry says it wrote and the buffer holds.
UINT TextLength(const WCHAR* units, DWORD writtenBytes, DWORD bufferBytes) {
    const DWORD bytes = writtenBytes < bufferBytes ? writtenBytes : bufferBytes;
    const UINT count = static_cast<UINT>(bytes / sizeof(WCHAR));
    UINT length = 0;
    while (length < count && units[length] != 0) {
        ++length;
    }
    return length;
}

} // namespace

// Whatever the value's type, its data is taken as UTF-16 text.
LONG PortList::QueryStringValue(HKEY key, LPCWSTR valueName, Text& text) {
    DWORD type = 0;
    DWORD bytes = 0;
    LONG result = RegQueryValueExW(key, valueName, NULL, &type, NULL, &bytes);
    if (result != ERROR_SUCCESS) {
        return result;
    }
    // An odd last byte gets no room, so the second query finds the buffer too small.
    const DWORD bufferBytes = bytes & ~static_cast<DWORD>(1);
    WCHAR* buffer = static_cast<WCHAR*>(LocalAlloc(LMEM_FIXED, bufferBytes));
    if (!buffer) {
        return ERROR_NOT_ENOUGH_MEMORY;
    }
    DWORD writtenBytes = bufferBytes;
    result = RegQueryValueExW(key, valueName, NULL, &type, reinterpret_cast<LPBYTE>(buffer),
                              &writtenBytes);
    if (result != ERROR_SUCCESS) {
        LocalFree(buffer);
        return result;
    }
    const UINT length = TextLength(buffer, writtenBytes, bufferBytes);
    // A value stored with its null, as texts are, becomes the text without a copy.
    if (length < bufferBytes / sizeof(WCHAR)) {
        buffer[length] = 0;
        text.Adopt(buffer, length);
        return ERROR_SUCCESS;
    }
    if (!text.Assign(buffer, length)) {
        result = ERROR_NOT_ENOUGH_MEMORY;
    }
    LocalFree(buffer);
    return result;
}
