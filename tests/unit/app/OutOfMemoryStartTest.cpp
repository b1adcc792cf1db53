// A start that runs out of memory: a port list that cannot grow ends the process from inside
// the main window's creation; any other allocation that fails costs at most one port.
#include "ProgramStart.h"

#include "fake/CallLog.h"
#include "fake/Kernel.h"
#include "fake/LocalHeap.h"
#include "fake/Registry.h"
#include "ports/PortEntry.h"

#include <algorithm>

namespace {

const UINT kOutOfMemory = 0x8007000E;

// Six driver ports, every other one with its driver's friendly name: the list's storage grows
// three times on the way (one slot, five, nine). The instances are named by one digit: the
// path of one named "01" takes 36 bytes, as nine slots do on the device.
void LoadSixPorts() {
    fake::SetString(HKEY_LOCAL_MACHINE, u"Drivers\\Serial", u"FriendlyName", u"Serial Cable");
    for (char16_t n = u'1'; n <= u'6'; ++n) {
        const std::u16string instance = std::u16string(u"Drivers\\Active\\") + n;
        fake::SetString(HKEY_LOCAL_MACHINE, instance, u"Name", std::u16string(u"COM") + n + u":");
        if ((n - u'1') % 2 == 0) {
            fake::SetString(HKEY_LOCAL_MACHINE, instance, u"Key", u"Drivers\\Serial");
        }
    }
}

const TableRows kSixPorts = {{"COM1:", "Serial Cable"}, {"COM2:", ""},
                             {"COM3:", "Serial Cable"}, {"COM4:", ""},
                             {"COM5:", "Serial Cable"}, {"COM6:", ""}};

WCHAR commandLine[] = u"";

class OutOfMemoryStartTest : public ProgramStartTest {
protected:
    void FreshDevice() {
        FreshProcess();
        LoadSixPorts();
        ScriptMainWindowClosedBy(WM_COMMAND, IDOK);
    }

    // The LocalAlloc calls of a start that has all the memory it asks for.
    std::vector<std::string> AllocationsOfACleanStart() {
        FreshDevice();
        EXPECT_EQ(1, Start(commandLine).returned);
        EXPECT_EQ(kSixPorts, TableRowsShown());
        return fake::CallStrings({"LocalAlloc"});
    }
};

// The rows are the full table, or the full table but for one port, left out or without its
// description.
testing::AssertionResult LosesAtMostOnePort(const TableRows& rows) {
    if (rows == kSixPorts) {
        return testing::AssertionSuccess();
    }
    for (std::size_t i = 0; i < kSixPorts.size(); ++i) {
        TableRows leftOut = kSixPorts;
        leftOut.erase(leftOut.begin() + static_cast<std::ptrdiff_t>(i));
        TableRows undescribed = kSixPorts;
        undescribed[i].second.clear();
        if (rows == leftOut || rows == undescribed) {
            return testing::AssertionSuccess();
        }
    }
    testing::AssertionResult failure = testing::AssertionFailure() << "rows shown:";
    for (const auto& [port, description] : rows) {
        failure << " (" << port << ", " << description << ")";
    }
    return failure;
}

TEST_F(OutOfMemoryStartTest, ListThatCannotGrowDuringTheScanEndsTheProcessWithOutOfMemory) {
    // The storage for nine entries, wanted when the sixth port is added.
    const std::string nineSlots = "LocalAlloc(0x0, " + std::to_string(9 * sizeof(PortEntry*)) + ")";
    const std::vector<std::string> allocations = AllocationsOfACleanStart();
    ASSERT_EQ(1, std::count(allocations.begin(), allocations.end(), nineSlots));
    const int nth = static_cast<int>(std::find(allocations.begin(), allocations.end(), nineSlots) -
                                     allocations.begin() + 1);
    FreshDevice();
    const std::size_t liveBefore = fake::LiveLocalAllocations();
    fake::FailLocalAlloc(nth);

    const StartEnd end = Start(commandLine);

    EXPECT_FALSE(end.returned);
    EXPECT_EQ(kOutOfMemory, end.exitedWith);
    // Nothing is shown and nothing is shut down: the system ends the process and frees the
    // mutex with it.
    EXPECT_TRUE(SameCalls(
        {"LoadStringW(ptr, 128, ptr, 260)", R"(CreateMutexW(null, 0, "Tavrino"))", "GetLastError()",
         "CoInitializeEx(null, 0x0)", "InitCommonControlsEx({size 8, icc 0x100})",
         "SHInitExtraControls()", "FindResourceW(ptr, 129, 5)", "LoadResource(ptr, resource#129)",
         "CreateDialogIndirectParamW(ptr, ptr, null, ptr, " +
             fake::Hex(reinterpret_cast<std::uintptr_t>(commandLine)) + ")",
         "ExitProcess(0x8007000e)"},
        fake::CallStrings({"LoadStringW", "CreateMutexW", "GetLastError", "CloseHandle",
                           "CoInitializeEx", "InitCommonControlsEx", "SHInitExtraControls",
                           "FindResourceW", "LoadResource", "CreateDialogIndirectParamW",
                           "SHCreateMenuBar", "SendMessageW", "ShowWindow", "GetMessageW",
                           "CoUninitialize", "ExitProcess"})));
    EXPECT_TRUE(TableRowsShown().empty());
    EXPECT_TRUE(fake::OpenKeys().empty());
    EXPECT_EQ(liveBefore, fake::LiveLocalAllocations());
}

TEST_F(OutOfMemoryStartTest, EachFailedAllocationCostsAtMostOnePortOrEndsTheProcess) {
    const std::size_t allocations = AllocationsOfACleanStart().size();
    int ended = 0;
    int whole = 0;
    for (int nth = 1; nth <= static_cast<int>(allocations); ++nth) {
        SCOPED_TRACE("allocation " + std::to_string(nth));
        FreshDevice();
        const std::size_t liveBefore = fake::LiveLocalAllocations();
        fake::FailLocalAlloc(nth);

        const StartEnd end = Start(commandLine);

        if (end.exitedWith) {
            ++ended;
            EXPECT_EQ(kOutOfMemory, *end.exitedWith);
            EXPECT_TRUE(TableRowsShown().empty());
            EXPECT_EQ(0, fake::CountCalls("ShowWindow"));
            EXPECT_EQ(0, fake::CountCalls("CoUninitialize"));
        } else {
            EXPECT_EQ(1, end.returned);
            EXPECT_TRUE(LosesAtMostOnePort(TableRowsShown()));
            EXPECT_EQ(1, fake::CountCalls("CoUninitialize"));
            whole += TableRowsShown() == kSixPorts ? 1 : 0;
        }
        EXPECT_TRUE(fake::OpenKeys().empty());
        EXPECT_EQ(liveBefore, fake::LiveLocalAllocations());
    }
    // Every growth of the list ends the process.
    EXPECT_EQ(3, ended);
    // Only the loop registry and the window's places in the loop's lists are outside the scan.
    EXPECT_EQ(3, whole);
}

} // namespace
