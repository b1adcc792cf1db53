// Any bytes as a .reg file: the reader never crashes or leaks, and a file it refuses leaves
// the registry exactly as it was.
#include "FuzzCheck.h"
#include "RegFileChecks.h"
#include "RegistrySnapshot.h"

#include "engine/RegFile.h"
#include "fake/CallLog.h"
#include "fake/Registry.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void CheckError(const engine::RegFileError& error, const std::string& bytes) {
    FUZZ_CHECK(error.file == "fuzz.reg", "the error names another file");
    CheckErrorIn(error, bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fake::Reset();
    PlantProbe();
    // No name in the file can be longer than the file.
    const std::size_t longestName = size + 8;
    const RegistrySnapshot before = TakeSnapshot(longestName, kWatchedValues);

    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // Includes would read whatever files of this machine the input names.
    engine::RegFileOptions options;
    options.followIncludes = false;
    options.defines = {{"FUZZ", "1"}};
    options.warn = [](const std::string& warning) {
        FUZZ_CHECK(warning.rfind("fuzz.reg:", 0) == 0, "a warning names another file");
    };
    const std::optional<engine::RegFileError> error =
        engine::LoadRegText(bytes, "fuzz.reg", options);
    const RegistrySnapshot after = TakeSnapshot(longestName, kWatchedValues);
    if (error) {
        CheckError(*error, bytes);
        FUZZ_CHECK(after == before, "a file that failed to load changed the registry");
    }
    FUZZ_CHECK(fake::OpenKeys().empty(), "reading the registry back left a key open");
    fake::Reset();
    return 0;
}
