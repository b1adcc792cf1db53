#include "system/ExportFile.h"

#include "engine/WideText.h"
#include "system/windows/DiskFileIdentity.h"
#include "system/windows/SystemError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace scan {
namespace {

HANDLE HandleOf(std::FILE* file) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
}

// What the file named is: a file on a disk has an identity.
struct Found {
    bool exists = false;
    std::optional<FileIdentity> identity;
    DWORD links = 1;
    std::string followed; // the file's own path, where a symbolic link leads; may be empty
};

std::string FinalPath(HANDLE file) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD units =
            GetFinalPathNameByHandleW(file, path.data(), static_cast<DWORD>(path.size()), 0);
        if (units == 0) {
            return "";
        }
        if (units < path.size()) {
            path.resize(units);
            return engine::Utf8FromWide(path);
        }
        path.resize(units);
    }
}

Found Look(const std::wstring& path) {
    Found found;
    const HANDLE file =
        CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return found;
    }
    found.exists = true;
    found.identity = DiskFileIdentity(file);
    BY_HANDLE_FILE_INFORMATION information;
    if (found.identity && GetFileInformationByHandle(file, &information)) {
        found.links = information.nNumberOfLinks;
    }
    // Wine shows no symbolic link as one: the file's own path tells where a link leads.
    if (found.identity) {
        found.followed = FinalPath(file);
    }
    CloseHandle(file);
    return found;
}

// Why the export may not replace the file; empty when it may.
std::string Refusal(const Found& found, const FileIdentities& read) {
    if (!found.identity) {
        return "";
    }
    if (IsAmong(*found.identity, read)) {
        return "it is a file the load reads";
    }
    const std::optional<FileIdentity> output = DiskFileIdentity(GetStdHandle(STD_OUTPUT_HANDLE));
    if (output && IsAmong(*found.identity, {*output})) {
        return "it is standard output, which takes the ports (--export=- writes the export there)";
    }
    if (found.links > 1) {
        return "it has other hard links, which would keep the old data";
    }
    return "";
}

// The folder part of a path, with its separator; empty for a name alone.
std::string FolderOf(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\:");
    return separator == std::string::npos ? "" : path.substr(0, separator + 1);
}

// A new file of its own beside the target, its name as long whatever the target's. Open to be
// deleted, so that Ctrl+C can take it while it is written.
HANDLE CreateBeside(const std::string& target, std::string& created) {
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        created = FolderOf(target) + ".tavrino-scan-" + std::to_string(GetCurrentProcessId()) +
                  "-" + std::to_string(attempt);
        const HANDLE file =
            CreateFileW(engine::WideFromUtf8(created).c_str(), GENERIC_WRITE | DELETE,
                        FILE_SHARE_DELETE, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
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
    // As POSIX systems tell it, where Windows would say that access is denied.
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        opened.error = std::strerror(EISDIR);
        return opened;
    }
    const Found found = Look(wide);
    opened.error = Refusal(found, read);
    if (!opened.error.empty()) {
        return opened;
    }
    if (found.exists && !found.identity) {
        opened.file = _wfopen(wide.c_str(), L"wb");
        opened.error = opened.file ? "" : std::strerror(errno);
        return opened;
    }
    opened.target = found.followed.empty() ? path : found.followed;
    std::string temporary;
    const HANDLE file = CreateBeside(opened.target, temporary);
    if (file == INVALID_HANDLE_VALUE) {
        opened.error = SystemErrorText(GetLastError());
        return opened;
    }
    opened.temporary = temporary;
    // Deleted however the tool ends, TerminateProcess included, until the export is whole.
    FILE_DISPOSITION_INFO deleted = {TRUE};
    SetFileInformationByHandle(file, FileDispositionInfo, &deleted, sizeof deleted);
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

std::string KeepWhenClosed(std::FILE* file) {
    FILE_DISPOSITION_INFO keep = {FALSE};
    return SetFileInformationByHandle(HandleOf(file), FileDispositionInfo, &keep, sizeof keep)
               ? ""
               : SystemErrorText(GetLastError());
}

std::string SyncToDisk(std::FILE* file) {
    return FlushFileBuffers(HandleOf(file)) ? "" : SystemErrorText(GetLastError());
}

std::string PutInPlace(const std::string& from, const std::string& to) {
    const bool moved =
        MoveFileExW(engine::WideFromUtf8(from).c_str(), engine::WideFromUtf8(to).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    return moved ? "" : SystemErrorText(GetLastError());
}

} // namespace scan
