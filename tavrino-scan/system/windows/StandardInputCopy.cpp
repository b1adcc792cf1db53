#include "system/StandardInputCopy.h"

#include "engine/WideText.h"
#include "system/windows/DiskFileIdentity.h"
#include "system/windows/SystemError.h"

#include <windows.h>

namespace scan {
namespace {

// Empty when every byte reached the file; else why not. A pipe's writer gone is its end.
std::string CopyInto(HANDLE to) {
    const HANDLE from = GetStdHandle(STD_INPUT_HANDLE);
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(from, buffer, sizeof buffer, &got, nullptr)) {
            const DWORD error = GetLastError();
            return error == ERROR_BROKEN_PIPE ? "" : SystemErrorText(error);
        }
        if (got == 0) {
            return "";
        }
        DWORD put = 0;
        if (!WriteFile(to, buffer, got, &put, nullptr) || put != got) {
            return SystemErrorText(GetLastError());
        }
    }
}

} // namespace

// A name of its own in the user's temporary folder, made by Windows as it creates the file.
StandardInputCopy::StandardInputCopy() {
    source_ = DiskFileIdentity(GetStdHandle(STD_INPUT_HANDLE));
    wchar_t folder[MAX_PATH + 1];
    wchar_t name[MAX_PATH + 1];
    const DWORD units = GetTempPathW(MAX_PATH + 1, folder);
    if (units == 0 || units > MAX_PATH || GetTempFileNameW(folder, L"tsc", 0, name) == 0) {
        error_ = "no temporary file for a copy: " + SystemErrorText(GetLastError());
        return;
    }
    path_ = engine::Utf8FromWide(name);
    pathRemoved_ = std::make_unique<RemovedOnSignal>(path_);
    const HANDLE file = CreateFileW(name, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                    nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_TEMPORARY, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error_ = SystemErrorText(GetLastError());
        return;
    }
    error_ = CopyInto(file);
    if (!CloseHandle(file) && error_.empty()) {
        error_ = SystemErrorText(GetLastError());
    }
}

StandardInputCopy::~StandardInputCopy() {
    if (!path_.empty()) {
        DeleteFileW(engine::WideFromUtf8(path_).c_str());
    }
}

} // namespace scan
