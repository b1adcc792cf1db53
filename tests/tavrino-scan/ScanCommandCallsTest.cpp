// The registry calls of one run in each format: the port scan's own, once, and for the formats
// that tell each port's details, the reads of those details and nothing else.
#include "support/CallSequence.h"
#include "support/PortChecks.h"
#include "support/TempFolder.h"

#include "ScanRun.h"
#include "engine/RegFile.h"
#include "engine/Registry.h"
#include "ports/PortList.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kRegistryFunctions = {"RegOpenKeyExW", "RegEnumKeyExW",
                                                     "RegQueryValueExW", "RegCloseKey"};

const std::string kActive = "[HKEY_LOCAL_MACHINE\\Drivers\\Active\\";

// A serial driver with every detail, an instance whose Key opens nothing, one that is no port,
// and a Bluetooth port.
const std::string kRegistry =
    "REGEDIT4\r\n\r\n" + kActive +
    "1]\r\n\"Name\"=\"COM5:\"\r\n\"Key\"=\"Drivers\\\\Serial\"\r\n\r\n" + kActive +
    "2]\r\n\"Name\"=\"COM3:\"\r\n\"Key\"=\"Drivers\\\\Nowhere\"\r\n\r\n" + kActive +
    "3]\r\n\"Name\"=\"DSK1:\"\r\n\r\n"
    "[HKEY_LOCAL_MACHINE\\Drivers\\Serial]\r\n\"Dll\"=\"serial.dll\"\r\n\"Prefix\"=\"COM\"\r\n"
    "\"Index\"=dword:00000005\r\n\"FriendlyName\"=\"Serial\"\r\n\r\n"
    "[HKEY_LOCAL_MACHINE\\Drivers\\Serial\\Unimodem]\r\n\"FriendlyName\"=\"Cable\"\r\n\r\n"
    "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Bluetooth\\Serial\\Ports\\00AA]\r\n"
    "\"Port\"=\"COM8\"\r\n\"Channel\"=dword:00000001\r\n";

// What the ports' details add, in the order read, as the call log shows them: each text is read
// into room kept from the port before, which the first port's reads make by asking the size.
// The driver's key is read while the scan has it open, before its port is added; no key of the
// scan is opened again.
const std::string kBluetoothPort = R"(hkey:Software\Microsoft\Bluetooth\Serial\Ports\00AA)";
const std::vector<std::string> kDetailReads = {
    R"(RegQueryValueExW(hkey:Drivers\Serial, "Dll", null, null, ptr, 0))",
    R"(RegQueryValueExW(hkey:Drivers\Serial, "Dll", null, null, ptr, 22))",
    R"(RegQueryValueExW(hkey:Drivers\Serial, "Prefix", null, null, ptr, 0))",
    R"(RegQueryValueExW(hkey:Drivers\Serial, "Prefix", null, null, ptr, 8))",
    R"(RegQueryValueExW(hkey:Drivers\Serial, "Index", null, ptr, ptr, 4))",
    R"(RegQueryValueExW(hkey:Drivers\Serial, "FriendlyName", null, null, ptr, 0))",
    R"(RegQueryValueExW(hkey:Drivers\Serial, "FriendlyName", null, null, ptr, 14))",
    R"(RegOpenKeyExW(hkey:Drivers\Serial, "Unimodem", 0, 0x20019, ptr))",
    R"(RegQueryValueExW(hkey:Drivers\Serial\Unimodem, "FriendlyName", null, null, ptr, 0))",
    R"(RegQueryValueExW(hkey:Drivers\Serial\Unimodem, "FriendlyName", null, null, ptr, 12))",
    R"(RegCloseKey(hkey:Drivers\Serial\Unimodem))",
    R"(RegQueryValueExW(hkey:Drivers\Active\1, "Key", null, null, ptr, 0))",
    R"(RegQueryValueExW(hkey:Drivers\Active\1, "Key", null, null, ptr, 30))",
    R"(RegQueryValueExW(hkey:Drivers\Active\2, "Key", null, null, ptr, 30))",
    R"(RegQueryValueExW(hkey:Drivers\Active\2, "Key", null, null, ptr, 32))",
    "RegQueryValueExW(" + kBluetoothPort + ", \"Channel\", null, ptr, ptr, 4)",
};

// No call on the driver's key, the tool's or the scan's, after the scan closed it.
testing::AssertionResult DriverKeyReadWhileOpen(const std::vector<std::string>& run) {
    const std::string close = R"(RegCloseKey(hkey:Drivers\Serial))";
    const auto closed = std::find(run.begin(), run.end(), close);
    if (closed == run.end()) {
        return testing::AssertionFailure() << "the run does not close the driver's key";
    }
    for (auto call = closed + 1; call != run.end(); ++call) {
        if (call->find("hkey:Drivers\\Serial") != std::string::npos) {
            return testing::AssertionFailure() << *call << " after " << close;
        }
    }
    return testing::AssertionSuccess();
}

class ScanCalls : public StandInTest {
protected:
    // The calls of a run, from its first look into the registry on.
    std::vector<std::string> CallsOfRun(std::vector<std::string> options) {
        options.push_back(file_);
        const std::size_t mark = fake::Calls().size();
        const ScanRun run = Scan(options);
        EXPECT_EQ(run.status, 0) << run.err;
        return CallsSince(mark, kRegistryFunctions);
    }
    // The calls of the scan alone, on the same registry.
    std::vector<std::string> CallsOfScan() {
        engine::ClearRegistry();
        EXPECT_FALSE(engine::LoadRegFile(file_));
        const std::size_t mark = fake::Calls().size();
        PortList list;
        list.Enumerate();
        return CallsSince(mark, kRegistryFunctions);
    }

    TempFolder folder_;
    const std::string file_ = folder_.Write("device.reg", kRegistry);
};

// The calls that are not of the scan, in their order; the scan's, in theirs, must be all of
// the scan.
testing::AssertionResult AddedTo(const std::vector<std::string>& scan,
                                 const std::vector<std::string>& run,
                                 std::vector<std::string>& added) {
    std::size_t next = 0;
    for (const std::string& call : run) {
        if (next < scan.size() && call == scan[next]) {
            ++next;
        } else {
            added.push_back(call);
        }
    }
    if (next != scan.size()) {
        return testing::AssertionFailure() << "the run lacks the scan's call " << scan[next];
    }
    return testing::AssertionSuccess();
}

TEST_F(ScanCalls, EachFormatMakesTheScansCallsAndOnlyItsDetailReads) {
    const std::vector<std::string> scan = CallsOfScan();
    ASSERT_FALSE(scan.empty());
    const std::vector<std::vector<std::string>> plain = {
        {}, {"--table"}, {"--source=driver"}, {"--match=COM5:"}};
    for (const std::vector<std::string>& options : plain) {
        EXPECT_TRUE(SameCalls(scan, CallsOfRun(options))) << testing::PrintToString(options);
    }
    const std::vector<std::vector<std::string>> detailed = {
        {"-v"}, {"--format=json"}, {"--format=csv"}, {"--format=json", "--table"}};
    for (const std::vector<std::string>& options : detailed) {
        std::vector<std::string> added;
        const std::vector<std::string> run = CallsOfRun(options);
        EXPECT_TRUE(AddedTo(scan, run, added)) << testing::PrintToString(options);
        EXPECT_TRUE(DriverKeyReadWhileOpen(run)) << testing::PrintToString(options);
        EXPECT_TRUE(SameCalls(kDetailReads, added)) << testing::PrintToString(options);
    }
}

} // namespace
