// Any bytes as a set of .reg files that include each other, read from memory: the reader
// follows the includes among them, never crashes or leaks, names a file of the set in every
// error and warning, and a load it refuses leaves the registry empty, as it was.
//
// The input is the files' texts, one after the other, each ended by kFileEnd; they are named
// in the order of kNames, the first one loaded.
#include "FuzzCheck.h"
#include "RegFileChecks.h"
#include "RegistrySnapshot.h"

#include "engine/RegFile.h"
#include "fake/CallLog.h"
#include "fake/Registry.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

const std::string_view kFileEnd = "\n%%%\n";
const char* const kNames[] = {"image/platform.reg", "image/a.reg", "image/sub/b.reg",
                              "image/sub/C.reg"};

Files SplitIntoFiles(std::string_view bytes) {
    Files files;
    for (const char* name : kNames) {
        const std::size_t end = bytes.find(kFileEnd);
        files.emplace_back(name, std::string(bytes.substr(0, end)));
        if (end == std::string_view::npos) {
            break;
        }
        bytes.remove_prefix(end + kFileEnd.size());
    }
    return files;
}

const std::string* TextOf(const Files& files, const std::string& name) {
    for (const auto& [path, text] : files) {
        if (path == name) {
            return &text;
        }
    }
    return nullptr;
}

// A warning starts with the file it is about: "FILE:LINE: warning: " or "FILE: warning: ".
bool NamesAFileOf(const Files& files, const std::string& warning) {
    for (const auto& file : files) {
        if (warning.rfind(file.first + ":", 0) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Into an empty registry, which a file is read into once: what a failed load made goes.
    fake::Reset();
    // No name in the files can be longer than all of them, even read more than once.
    const std::size_t longestName = size + 8;
    const RegistrySnapshot before = TakeSnapshot(longestName, kWatchedValues);

    const Files files = SplitIntoFiles(std::string_view(reinterpret_cast<const char*>(data), size));
    engine::RegFileOptions options;
    options.defines = {{"FUZZ", "1"}, {"SUB", "sub"}};
    options.warn = [&files](const std::string& warning) {
        FUZZ_CHECK(NamesAFileOf(files, warning), "a warning names a file not in the set");
    };
    const std::optional<engine::RegFileError> error = engine::LoadRegTexts(files, options);
    const RegistrySnapshot after = TakeSnapshot(longestName, kWatchedValues);
    if (error) {
        const std::string* text = TextOf(files, error->file);
        FUZZ_CHECK(text, "the error names a file not in the set");
        CheckErrorIn(*error, *text);
        FUZZ_CHECK(after == before, "a set of files that failed to load changed the registry");
    }
    FUZZ_CHECK(fake::OpenKeys().empty(), "reading the registry back left a key open");
    fake::Reset();
    return 0;
}
