/*
 * Finds a path on disk whose spelling may differ from the given one in letter case. A path that
 * exists as written comes back at once; otherwise it is rebuilt from its root, each component
 * matched against the folder found so far. One component without a match gives back the caller's
 * own path.
 */
#include "PathIgnoringCase.h"

#include <filesystem>
#include <system_error>

namespace engine {
namespace {

char Lower(char c) {
    // Only ASCII letters fold, one byte at a time, so accented letters in UTF-8 must match
    // exactly.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

// The entry of the folder spelled as part is, or one spelled otherwise; empty when none.
std::filesystem::path EntryOf(const std::filesystem::path& folder, const std::string& part) {
    std::error_code error;
    if (std::filesystem::exists(folder / part, error)) {
        return folder / part;
    }
    // A relative path starts from an empty folder, listed here as "."; the match is still joined
    // to the empty folder, so the result stays relative.
    std::filesystem::directory_iterator entries(folder.empty() ? "." : folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        if (SameIgnoringCase(name, part)) {
            return folder / name;
        }
    }
    return {};
}

} // namespace

std::string PathIgnoringCase(const std::string& path) {
    std::error_code error;
    if (path.empty() || std::filesystem::exists(path, error)) {
        return path;
    }
    const std::filesystem::path written(path);
    std::filesystem::path found = written.root_path();
    for (const std::filesystem::path& part : written.relative_path()) {
        if (part == "." || part == "..") {
            found /= part;
            continue;
        }
        found = EntryOf(found, part.string());
        if (found.empty()) {
            return path;
        }
    }
    return found.string();
}

} // namespace engine
