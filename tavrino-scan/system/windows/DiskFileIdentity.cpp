/*
 * Makes a file's identity from an open handle, the volume first and the index second, and looks it
 * up in a set.
 */
#include "system/windows/DiskFileIdentity.h"

#include <cstring>

namespace scan {

std::optional<FileIdentity> DiskFileIdentity(HANDLE file) {
    if (file == nullptr || file == INVALID_HANDLE_VALUE || GetFileType(file) != FILE_TYPE_DISK) {
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION information;
    if (GetFileInformationByHandle(file, &information)) {
        if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            return std::nullopt;
        }
        return FileIdentity{information.dwVolumeSerialNumber,
                            (static_cast<unsigned long long>(information.nFileIndexHigh) << 32) |
                                information.nFileIndexLow};
    }
    // Asked only when the first query fails; the first 8 of the identifier's 16 bytes serve as the
    // index.
    FILE_ID_INFO id;
    if (!GetFileInformationByHandleEx(file, FileIdInfo, &id, sizeof id)) {
        return std::nullopt;
    }
    unsigned long long index = 0;
    std::memcpy(&index, id.FileId.Identifier, sizeof index);
    return FileIdentity{id.VolumeSerialNumber, index};
}

// The unknown volume is looked for in the set: {7, 42} is found when the set holds {0, 42}.
bool IsAmong(const FileIdentity& file, const FileIdentities& files) {
    return files.count(file) != 0 || files.count({0, file.second}) != 0;
}

} // namespace scan
