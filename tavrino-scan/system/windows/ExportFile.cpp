#include "system/ExportFile.h"

#include "engine/WideText.h"
#include "system/windows/SystemError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace scan {
namespace {

// What a file is, as the reader tells the files it opens apart: its volume and its index there.
struct Found {
    bool exists = false;
    bool diskFile = false;
    bool folder = false;
    std::pair<unsigned long long, unsigned long long> identity;
};

Found Look(const std::wstring& path) {
    Found found;
    const HANDLE file =
        CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return found;
    }
    found.exists = true;
    BY_HANDLE_FILE_INFORMATION information;
    if (GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &information)) {
        found.folder = (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        found.diskFile = !found.folder;
        found.identity = {information.dwVolumeSerialNumber,
                          (static_cast<unsigned long long>(information.nFileIndexHigh) << 32) |
                              information.nFileIndexLow};
    }
    CloseHandle(file);
    return found;
}

// A new file of its own name beside the target: the name with a number of this process's.
HANDLE CreateBeside(const std::string& target, std::string& created) {
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        created = target + ".tavrino-scan-" + std::to_string(GetCurrentProcessId()) + "-" +
                  std::to_string(attempt);
        const HANDLE file = CreateFileW(engine::WideFromUtf8(created).c_str(), GENERIC_WRITE, 0,
                                        nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) {
            return file;
        }
    }
    return INVALID_HANDLE_VALUE;
}

} // namespace

ExportFile OpenExportFile(const std::string& path, const FileIdentities& read) {
    ExportFile opened;
    const std::wstring wide = engine::WideFromUtf8(path);
    const Found found = Look(wide);
    if (found.diskFile && read.count(found.identity) != 0) {
        opened.error = "it is a file the load reads";
        return opened;
    }
    // As POSIX systems tell it, where Windows would say access is denied.
    if (found.folder) {
        opened.error = std::strerror(EISDIR);
        return opened;
    }
    if (found.exists && !found.diskFile) {
        opened.file = _wfopen(wide.c_str(), L"wb");
        opened.error = opened.file ? "" : std::strerror(errno);
        return opened;
    }
    opened.target = path;
    std::string temporary;
    const HANDLE file = CreateBeside(opened.target, temporary);
    if (file == INVALID_HANDLE_VALUE) {
        opened.error = SystemErrorText(GetLastError());
        return opened;
    }
    opened.temporary = temporary;
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_WRONLY | _O_BINARY);
    opened.file = descriptor >= 0 ? _fdopen(descriptor, "wb") : nullptr;
    if (!opened.file) {
        opened.error = std::strerror(errno);
        if (descriptor >= 0) {
            _close(descriptor);
        } else {
            CloseHandle(file);
        }
    }
    return opened;
}

void RemoveExportFile(const std::string& path) {
    DeleteFileW(engine::WideFromUtf8(path).c_str());
}

std::string SyncToDisk(std::FILE* file) {
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    return FlushFileBuffers(handle) ? "" : SystemErrorText(GetLastError());
}

std::string PutInPlace(const std::string& from, const std::string& to) {
    const bool moved =
        MoveFileExW(engine::WideFromUtf8(from).c_str(), engine::WideFromUtf8(to).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    return moved ? "" : SystemErrorText(GetLastError());
}

} // namespace scan
