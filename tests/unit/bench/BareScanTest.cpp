// The bare scans of the benchmarks make Enumerate's calls, call for call, and find its ports.
#include "BareScan.h"
#include "SyntheticExport.h"
#include "support/CallSequence.h"

#include "engine/RegFile.h"
#include "fake/Registry.h"
#include "ports/PortList.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

// Only these four functions take part in the comparison. Other calls in the log, such as heap
// allocations, may differ between Enumerate and the bare scans without failing the test.
const std::vector<std::string> kRegistryFunctions = {"RegOpenKeyExW", "RegEnumKeyExW",
                                                     "RegQueryValueExW", "RegCloseKey"};

struct Scanned {
    int ports;
    std::vector<std::string> calls;
};

// The registry calls of one scan, with their arguments as the log shows them.
template <class Scan> Scanned CallsOf(Scan scan) {
    // The log is not cleared between scans, so its length beforehand serves as the offset. With 30
    // matching calls logged before and 50 after, the scan's own calls are the last 20.
    const std::size_t before = fake::CallStrings(kRegistryFunctions).size();
    const int ports = scan();
    const std::vector<std::string> all = fake::CallStrings(kRegistryFunctions);
    return {ports, std::vector<std::string>(all.begin() + before, all.end())};
}

class BareScans : public StandInTest, public testing::WithParamInterface<std::string> {
protected:
    // Returns void because ASSERT_FALSE leaves the function with a bare return.
    void Load(const std::string& text) {
        std::optional<engine::RegFileError> error = engine::LoadRegText(text, GetParam());
        ASSERT_FALSE(error) << error->ToString();
    }
    // Gives the text to load for the parameter. A file that cannot be opened gives an empty
    // string, which the test turns into a failure naming the parameter.
    std::string Registry() {
        if (GetParam() == "synthetic") {
            return SyntheticExport(64, ExportFormat::kUtf16);
        }
        const std::string path = GetParam() == "sample-device"
                                     ? TAVRINO_SOURCE_DIR "/tests/fixtures/sample-device.reg"
                                     : TAVRINO_SOURCE_DIR "/tests/fixtures/device-registry.reg";
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
};

TEST_P(BareScans, MakeEnumeratesCallsAndFindItsPorts) {
    const std::string text = Registry();
    ASSERT_FALSE(text.empty()) << "no " << GetParam() << " export";
    Load(text);
    PortList list;
    const Scanned enumerate = CallsOf([&] { return static_cast<int>(list.Enumerate()); });
    // Guards against an empty match: with no ports on either side the comparisons below would
    // prove little.
    ASSERT_GT(enumerate.ports, 0);
    for (auto bare : {&BareScan, &CallsAlone}) {
        const Scanned scanned = CallsOf([&] { return bare().ports; });
        EXPECT_EQ(enumerate.ports, scanned.ports);
        EXPECT_TRUE(SameCalls(enumerate.calls, scanned.calls));
        // This runs the scan a second time, outside CallsOf, so that its own tally can be compared
        // with the number of calls logged for the first run.
        EXPECT_EQ(static_cast<int>(scanned.calls.size()), bare().calls.Total());
    }
    EXPECT_TRUE(fake::OpenKeys().empty());
}

INSTANTIATE_TEST_SUITE_P(Registries, BareScans,
                         testing::Values("synthetic", "sample-device", "device-registry"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // hyphens go: "sample-device" becomes "sampledevice".
                             std::string name = info.param;
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

} // namespace
