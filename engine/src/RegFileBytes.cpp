#include "RegFileBytes.h"

#include "PathIgnoringCase.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine::regfile {
std::size_t TextBytes::Read(char* buffer, std::size_t size) {
    const std::size_t count = rest_.copy(buffer, size);
    rest_.remove_prefix(count);
    return count;
}

IncludedFile DiskFiles::Open(const std::string& path) const {
    const std::string found = PathIgnoringCase(path);
    auto file = std::make_unique<FileBytes>(found);
    const FileIdentity identity = file->Identity();
    const unsigned long long size = file->Size();
    return IncludedFile{found, identity, size, std::move(file)};
}

namespace {

bool SamePathIgnoringCase(const std::string& one, const std::string& other) {
    if (one.size() != other.size()) {
        return false;
    }
    for (std::size_t i = 0; i < one.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(one[i])) !=
            std::tolower(static_cast<unsigned char>(other[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace

// A path's "." and ".." parts are taken as the file system would take them; a name spelled
// as given wins over one that differs in letter case.
IncludedFile MemoryFiles::Open(const std::string& written) const {
    const std::string path = std::filesystem::path(written).lexically_normal().generic_string();
    std::size_t found = files_.size();
    for (std::size_t at = 0; at < files_.size(); ++at) {
        if (files_[at].first == path) {
            found = at;
            break;
        }
        found = found == files_.size() && SamePathIgnoringCase(files_[at].first, path) ? at : found;
    }
    if (found == files_.size()) {
        throw ReadFailure{std::strerror(ENOENT)};
    }
    const std::string& text = files_[found].second;
    return IncludedFile{files_[found].first, FileIdentity{0, found}, text.size(),
                        std::make_unique<TextBytes>(text)};
}

} // namespace engine::regfile
