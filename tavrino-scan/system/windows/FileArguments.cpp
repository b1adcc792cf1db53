/*
 * Puts the files a pattern matches in the pattern's place and passes other arguments through
 * unchecked. The arguments keep their order, only the names within one pattern are sorted, and a
 * file that two patterns match is listed twice. One pattern without a match gives up the whole
 * list, even if earlier ones matched.
 */
#include "system/FileArguments.h"

#include "engine/WideText.h"

#include <algorithm>
#include <windows.h>

namespace scan {
namespace {

bool IsPattern(const std::string& file) {
    return file != "-" && file.find_first_of("*?") != std::string::npos;
}

// Compares code units, not by a language's rules, so the order does not hang on the user's locale.
bool NameBefore(const std::wstring& one, const std::wstring& other) {
    return CompareStringOrdinal(one.c_str(), static_cast<int>(one.size()), other.c_str(),
                                static_cast<int>(other.size()), TRUE) == CSTR_LESS_THAN;
}

// The files (not folders) whose names match the pattern's last part, each with the
// pattern's folder before it as the pattern writes it.
std::vector<std::string> Matches(const std::string& pattern) {
    const std::size_t slash = pattern.find_last_of("/\\:");
    const std::string folder = slash == std::string::npos ? "" : pattern.substr(0, slash + 1);
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileExW(engine::WideFromUtf8(pattern).c_str(), FindExInfoBasic,
                                           &found, FindExSearchNameMatch, nullptr, 0);
    // A search that fails leaves the list empty, which the caller reports as no match.
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
                names.emplace_back(found.cFileName);
            }
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    std::sort(names.begin(), names.end(), NameBefore);
    std::vector<std::string> files;
    for (const std::wstring& name : names) {
        files.push_back(folder + engine::Utf8FromWide(name));
    }
    return files;
}

} // namespace

std::optional<std::vector<std::string>> ExpandFileArguments(const std::vector<std::string>& files,
                                                            std::ostream& err) {
    std::vector<std::string> expanded;
    for (const std::string& file : files) {
        if (!IsPattern(file)) {
            expanded.push_back(file);
            continue;
        }
        const std::vector<std::string> matches = Matches(file);
        if (matches.empty()) {
            err << "tavrino-scan: " << file << ": no file matches the pattern\n";
            return std::nullopt;
        }
        expanded.insert(expanded.end(), matches.begin(), matches.end());
    }
    return expanded;
}

} // namespace scan
