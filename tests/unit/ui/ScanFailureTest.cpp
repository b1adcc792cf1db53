// No room in the port list while the main window is made: the process ends with
// E_OUTOFMEMORY from inside the scan, and nothing of the window's initialisation follows.
#include "DialogDriver.h"
#include "ThreadLoop.h"

#include "fake/Kernel.h"
#include "fake/LocalHeap.h"
#include "support/PortChecks.h"
#include "support/Recorders.h"
#include "support/SmallDevice.h"
#include "ui/MainDialog.h"

#include <algorithm>
#include <optional>

namespace {

class ScanFailureTest : public StandInTest {};

// Instances named by one digit: the path of one named "01" takes 36 bytes, as nine slots do on
// the device.
std::string SixPorts() {
    std::string registry;
    for (char n = '1'; n <= '6'; ++n) {
        registry += Instance(std::string(1, n), std::string("\"Name\"=\"COM") + n + ":\"");
    }
    return registry;
}

// Which LocalAlloc of the scan, counted from 1, asks for the list's storage of this many slots.
int AllocationForSlots(std::size_t slots) {
    fake::Reset();
    LoadRegistry(SixPorts());
    PortList().Enumerate();
    const std::vector<std::string> allocations = fake::CallStrings({"LocalAlloc"});
    const std::string wanted = "LocalAlloc(0x0, " + fake::Dec(slots * sizeof(PortEntry*)) + ")";
    EXPECT_EQ(1, std::count(allocations.begin(), allocations.end(), wanted))
        << "the list's storage must be the only allocation of its size";
    fake::Reset();
    return static_cast<int>(std::find(allocations.begin(), allocations.end(), wanted) -
                            allocations.begin()) +
           1;
}

bool IsScanCall(const std::string& call) {
    return call.rfind("Reg", 0) == 0 || call.rfind("LocalAlloc(", 0) == 0 ||
           call.rfind("LocalFree(", 0) == 0;
}

TEST_F(ScanFailureTest, NoRoomInTheListEndsTheProcessBeforeAnythingElseOfTheWindow) {
    const struct {
        const char* what;
        std::size_t slots;
    } cases[] = {
        {"the first slot", 1},
        {"growing to five slots", 5},
        {"growing to nine slots, five ports listed", 9},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        const int nth = AllocationForSlots(row.slots);
        LoadRegistry(SixPorts());
        const std::size_t liveBefore = fake::LiveLocalAllocations();
        std::optional<UINT> exitCode;
        {
            ThreadLoop loop;
            MainDialog dialog;
            BindToWindow(dialog);
            const std::size_t mark = fake::Calls().size();
            fake::FailLocalAlloc(nth);

            try {
                Dialog::DialogProc(DialogWindow(), WM_INITDIALOG, 0, 0);
            } catch (const fake::ProcessExit& exit) {
                exitCode = exit.code;
            }

            Calls afterTheScan = HandlingCallsSince(mark);
            afterTheScan.erase(std::remove_if(afterTheScan.begin(), afterTheScan.end(), IsScanCall),
                               afterTheScan.end());
            EXPECT_TRUE(SameCalls({"ExitProcess(0x8007000e)"}, afterTheScan));
            EXPECT_EQ("ExitProcess(0x8007000e)", fake::CallStrings().back());
        }
        EXPECT_EQ(std::optional<UINT>(0x8007000E), exitCode);
        // What the scan had made is gone, and its keys are closed.
        EXPECT_EQ(liveBefore, fake::LiveLocalAllocations());
        EXPECT_TRUE(EveryKeyClosed());
    }
}

} // namespace
