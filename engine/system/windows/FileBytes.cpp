#include "RegFileBytes.h"

#include "engine/WideText.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace engine::regfile {
namespace {

std::string Reason(int error) {
    return std::strerror(error);
}

// What the handle is, when it is no file on a disk.
std::string KindOf(HANDLE handle) {
    switch (GetFileType(handle)) {
    case FILE_TYPE_DISK:
        return "";
    case FILE_TYPE_PIPE:
        return "a pipe";
    case FILE_TYPE_CHAR:
        return "a device";
    default:
        return "not a file";
    }
}

// The C runtime's number for an error of an open, as its own open would have set it.
int ErrnoOfOpen(DWORD code) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_NAME:
    case ERROR_FILENAME_EXCED_RANGE:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_NETWORK_ACCESS_DENIED:
        return EACCES;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    default:
        return EINVAL;
    }
}

// Shared for deleting too, so that a file the tool made for a while (the copy of standard
// input) can go while it is read, when the tool is ended by Ctrl+C.
int OpenForReading(const std::wstring& path) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        errno = ErrnoOfOpen(GetLastError());
        return -1;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(file);
    }
    return fd;
}

} // namespace

// Windows opens no folder as a file: one is told apart first, as the other systems tell it.
FileBytes::FileBytes(const std::string& path) : fd_(-1) {
    const std::wstring wide = WideFromUtf8(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        throw ReadFailure{Reason(EISDIR)};
    }
    fd_ = OpenForReading(wide);
    if (fd_ < 0) {
        throw ReadFailure{Reason(errno)};
    }
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd_));
    const std::string kind = KindOf(handle);
    BY_HANDLE_FILE_INFORMATION information;
    if (!kind.empty() || !GetFileInformationByHandle(handle, &information)) {
        _close(fd_);
        throw ReadFailure{kind.empty() ? Reason(EIO) : "it is " + kind + ", not a regular file"};
    }
    // A file's index on its volume is what an inode is elsewhere.
    identity_ = FileIdentity{information.dwVolumeSerialNumber,
                             (static_cast<unsigned long long>(information.nFileIndexHigh) << 32) |
                                 information.nFileIndexLow};
    size_ = (static_cast<unsigned long long>(information.nFileSizeHigh) << 32) |
            information.nFileSizeLow;
}

FileBytes::~FileBytes() {
    _close(fd_);
}

std::size_t FileBytes::Read(char* buffer, std::size_t size) {
    const unsigned int most = size > 0x40000000 ? 0x40000000u : static_cast<unsigned int>(size);
    const int count = _read(fd_, buffer, most);
    if (count < 0) {
        throw ReadFailure{Reason(errno)};
    }
    return static_cast<std::size_t>(count);
}

void FileBytes::Rewind() {
    if (_lseeki64(fd_, 0, SEEK_SET) != 0) {
        throw ReadFailure{Reason(errno)};
    }
}

} // namespace engine::regfile
