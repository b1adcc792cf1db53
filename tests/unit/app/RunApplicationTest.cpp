// The main window's life inside the entry function: the thread's loop registered while it
// runs, and unregistered on every way out.
#include "ProgramStart.h"

#include "app/Application.h"
#include "app/RunApplication.h"
#include "fake/CallLog.h"
#include "fake/LocalHeap.h"
#include "fake/User.h"

namespace {

class RunApplicationTest : public ProgramStartTest {};

const DWORD kThread = 3;

// Another window of the thread: it reports what the registry holds for the thread at the
// moment one of its messages is dispatched.
INT_PTR CALLBACK RegistryProbe(HWND, UINT, WPARAM, LPARAM) {
    const bool registered = TheApplication().FindLoop(kThread) != nullptr;
    fake::Called("RegistryProbe", {registered ? "loop registered" : "no loop"});
    return 0;
}

TEST_F(RunApplicationTest, ThreadsLoopIsRegisteredWhileTheWindowRunsAndUnregisteredAfterwards) {
    const struct {
        const char* name;
        bool windowMade;
        int result;
    } cases[] = {
        {"window made and closed with Cancel", true, 2},
        {"creation refused", false, 0},
    };
    WCHAR commandLine[] = u"abc";
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        FreshProcess();
        fake::SetCurrentThreadId(kThread);
        const std::size_t liveBefore = fake::LiveLocalAllocations();
        ASSERT_EQ(S_OK, TheApplication().Init());
        if (row.windowMade) {
            fake::RouteToProcedure(fake::Window(7), RegistryProbe);
            fake::PostToQueue(fake::Window(7), WM_COMMAND, 1, 0);
            ScriptMainWindowClosedBy(WM_COMMAND, IDCANCEL);
        }

        EXPECT_EQ(row.result, RunApplication(commandLine, SW_SHOW));

        EXPECT_EQ(nullptr, TheApplication().FindLoop(kThread));
        const std::vector<std::string> probed =
            row.windowMade ? std::vector<std::string>{"RegistryProbe(loop registered)"}
                           : std::vector<std::string>{};
        EXPECT_TRUE(SameCalls(probed, fake::CallStrings({"RegistryProbe"})));
        EXPECT_EQ(row.windowMade ? 3 : 0, fake::CountCalls("GetMessageW"));
        TheApplication().Term();
        EXPECT_EQ(liveBefore, fake::LiveLocalAllocations());
    }
}

} // namespace
