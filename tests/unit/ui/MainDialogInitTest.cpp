// The main window's initialisation, in its order: the scan, the menu bar, the loop's filter
// and idle handler, the columns and the rows, the list destroyed, the shell's set-up.
#include "DeviceCalls.h"
#include "DialogDriver.h"
#include "ThreadLoop.h"

#include "app/ProgramModule.h"
#include "fake/LocalHeap.h"
#include "fake/Shell.h"
#include "fake/User.h"
#include "support/DeviceSize.h"
#include "support/PortChecks.h"
#include "support/Recorders.h"
#include "support/SmallDevice.h"
#include "ui/MainDialog.h"

#include <aygshell.h>

#include <functional>

namespace {

class MainDialogInitTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        SetProgramModule(TestModule());
    }
    void TearDown() override {
        SetProgramModule(NULL);
        StandInTest::TearDown();
    }
};

// Ports found in the order COM8:, COM1:, COM3:, COM5: (Bluetooth).
const std::string kFourPorts = Section("Drivers\\Modem") + "\"FriendlyName\"=\"Hayes Modem\"\n" +
                               Section("Drivers\\Serial") + "\"FriendlyName\"=\"Serial Cable\"\n" +
                               Instance("01", "\"Name\"=\"COM8:\"\n\"Key\"=\"Drivers\\\\Modem\"") +
                               Instance("02", "\"Name\"=\"COM1:\"\n\"Key\"=\"Drivers\\\\Serial\"") +
                               Instance("03", "\"Name\"=\"COM3:\"") +
                               BluetoothPort("1", "\"Port\"=\"COM5\"");

const std::string kNoPorts = Section("Drivers\\Active");

// The scan's calls alone, on a fresh registry, and those of the list's destruction.
struct ScanCalls {
    Calls scan;
    Calls destruction;
};

ScanCalls ScanOf(const std::string& registry) {
    fake::Reset();
    LoadRegistry(registry);
    ScanCalls calls;
    {
        PortList list;
        list.Enumerate();
        calls.scan = fake::CallStrings();
    }
    calls.destruction = CallStringsSince(calls.scan.size());
    fake::Reset();
    return calls;
}

std::string Sent(const std::string& message, int wParam, const std::string& record) {
    return "SendMessageW(hwnd#1000, " + message + ", " + fake::Dec(wParam) + ", " + record + ")";
}

Calls Columns() {
    return {
        Sent("0x1061", 0,
             "{mask 0x7, fmt 0, cx 80, text \"Port\", textMax 0, subItem 0, image 0, order 0}"),
        Sent("0x1061", 1,
             "{mask 0xf, fmt 0, cx 120, text \"Description\", textMax 0, subItem 1, image 0, "
             "order 0}"),
    };
}

std::string Item(int index, int subItem, const std::string& text) {
    return "{mask 0x1, item " + fake::Dec(index) + ", subItem " + fake::Dec(subItem) +
           ", state 0x0, stateMask 0x0, text \"" + text +
           "\", textMax 0, image 0, lParam 0, indent 0}";
}

// A row asked for at one index, placed by the control at another, its description there.
Calls Row(int requested, int placed, const std::string& port, const std::string& description) {
    return {Sent("0x104d", 0, Item(requested, 0, port)),
            Sent("0x104c", 0, Item(placed, 1, description))};
}

std::string MainMenuBar() {
    return "SHCreateMenuBar({cbSize " + fake::Dec(DeviceSize<SHMENUBARINFO>(36)) +
           ", parent hwnd#1, flags 0x0, toolBarId 59139, instRes ptr, bmpId 0, bmpImages 0, mb "
           "null, clrBk 0x0})";
}

// The loop found for thread 1, then its two lists take their first four slots each.
Calls JoinsTheLoop() {
    const std::string firstSlots = "LocalAlloc(0x0, " + fake::Dec(4 * sizeof(void*)) + ")";
    return {"GetCurrentThreadId()", "EnterCriticalSection(ptr)", "LeaveCriticalSection(ptr)",
            firstSlots, firstSlots};
}

struct InitCase {
    std::string what;
    std::string registry;
    std::vector<LRESULT> placedAt; // what each row insertion answers, in turn
    Calls rows;
    std::function<void()> arrange = [] {};
};

TEST_F(MainDialogInitTest, ScanMenuBarLoopTableThenTheShellsSetUp) {
    const InitCase cases[] = {
        // A sorting control: COM1: goes before COM8:, COM3: and COM5: after COM1:.
        {"four ports",
         kFourPorts,
         {0, 0, 1, 2},
         Join({Row(0, 0, "COM8:", "Hayes Modem"), Row(0, 0, "COM1:", "Serial Cable"),
               Row(0, 1, "COM3:", ""), Row(1, 2, "COM5:", "Bluetooth")})},
        {"no ports: the columns alone", kNoPorts, {}, {}},
        // The answer is not examined: the description goes to row -1, and so does the next
        // row's request.
        {"a row insertion answers -1",
         kFourPorts,
         {0, -1, 0, 2},
         Join({Row(0, 0, "COM8:", "Hayes Modem"), Row(0, -1, "COM1:", "Serial Cable"),
               Row(-1, 0, "COM3:", ""), Row(0, 2, "COM5:", "Bluetooth")})},
        {"no menu bar: the window goes on without one",
         kFourPorts,
         {0, 0, 1, 2},
         Join({Row(0, 0, "COM8:", "Hayes Modem"), Row(0, 0, "COM1:", "Serial Cable"),
               Row(0, 1, "COM3:", ""), Row(1, 2, "COM5:", "Bluetooth")}),
         [] { fake::ScriptAnswer("SHCreateMenuBar", 1, FALSE); }},
    };
    for (const InitCase& row : cases) {
        SCOPED_TRACE(row.what);
        const ScanCalls scan = ScanOf(row.registry);
        LoadRegistry(row.registry);
        // Controls that a shift below a title strip would move.
        fake::SetChildren(DialogWindow(), {fake::Window(1000)});
        const std::size_t liveBefore = fake::LiveLocalAllocations();
        {
            ThreadLoop loop;
            MainDialog dialog;
            BindToWindow(dialog);
            const std::size_t mark = fake::Calls().size();
            for (std::size_t i = 0; i < row.placedAt.size(); ++i) {
                fake::ScriptAnswer("SendMessageW", 3 + 2 * static_cast<int>(i), row.placedAt[i]);
            }
            row.arrange();

            EXPECT_EQ(FALSE, Dialog::DialogProc(DialogWindow(), WM_INITDIALOG, 0, 0x42));

            EXPECT_TRUE(SameCalls(Join({scan.scan,
                                        {MainMenuBar()},
                                        JoinsTheLoop(),
                                        {"GetDlgItem(hwnd#1, 1000)"},
                                        Columns(),
                                        row.rows,
                                        scan.destruction,
                                        ShellSetUp()}),
                                  HandlingCallsSince(mark)));
            EXPECT_EQ(TestModule(), fake::LastMenuBarRequest().hInstRes);
        }
        EXPECT_EQ(liveBefore, fake::LiveLocalAllocations());
        EXPECT_TRUE(EveryKeyClosed());
    }
}

} // namespace
