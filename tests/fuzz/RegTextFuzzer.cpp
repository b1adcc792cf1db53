// Any bytes as a .reg file: the reader never crashes or leaks, and a file it refuses leaves
// the registry exactly as it was.
#include "FuzzCheck.h"
#include "RegistrySnapshot.h"

#include "fake/CallLog.h"
#include "fake/Registry.h"
#include "host/RegFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// What a failed load must not touch, and the value names a file could aim at.
void PlantProbe() {
    fake::SetString(HKEY_LOCAL_MACHINE, u"Probe", u"Value", u"before");
    fake::SetDword(HKEY_LOCAL_MACHINE, u"Probe\\Sub", u"", 7);
}

const std::vector<std::u16string> kWatchedValues = {u"", u"Value", u"Name"};

// Every encoding the reader takes writes a line feed with a 0x0A byte.
int MostLines(const std::string& bytes) {
    return static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
}

void CheckError(const host::RegFileError& error, const std::string& bytes) {
    FUZZ_CHECK(error.file == "fuzz.reg", "the error names another file");
    FUZZ_CHECK(error.line >= 1 && error.line <= MostLines(bytes),
               "the error names a line the file does not have");
    FUZZ_CHECK(!error.message.empty(), "the error says nothing");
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
    host::RegFileOptions options;
    options.followIncludes = false;
    options.defines = {{"FUZZ", "1"}};
    options.warn = [](const std::string& warning) {
        FUZZ_CHECK(warning.rfind("fuzz.reg:", 0) == 0, "a warning names another file");
    };
    const std::optional<host::RegFileError> error = host::LoadRegText(bytes, "fuzz.reg", options);
    const RegistrySnapshot after = TakeSnapshot(longestName, kWatchedValues);
    if (error) {
        CheckError(*error, bytes);
        FUZZ_CHECK(after == before, "a file that failed to load changed the registry");
    }
    FUZZ_CHECK(fake::OpenKeys().empty(), "reading the registry back left a key open");
    fake::Reset();
    return 0;
}
