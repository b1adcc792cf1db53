#include "system/windows/SystemError.h"

#include "engine/WideText.h"

#include <cerrno>
#include <cstring>
#include <windows.h>

namespace scan {
namespace {

// The C runtime's number of the errors that other systems know as well; 0 for the others.
int ErrnoOf(unsigned long code) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_INVALID_NAME:
        return EINVAL;
    default:
        return 0;
    }
}

} // namespace

// The words other systems use where they have the error, so that a message reads the same.
std::string SystemErrorText(unsigned long code) {
    if (const int error = ErrnoOf(code)) {
        return std::strerror(error);
    }
    wchar_t text[512];
    DWORD units = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                 nullptr, code, 0, text, sizeof text / sizeof text[0], nullptr);
    while (units > 0 && (text[units - 1] == L'\n' || text[units - 1] == L'\r' ||
                         text[units - 1] == L' ' || text[units - 1] == L'.')) {
        --units;
    }
    if (units == 0) {
        return "system error " + std::to_string(code);
    }
    return engine::Utf8FromWide(std::wstring_view(text, units));
}

} // namespace scan
