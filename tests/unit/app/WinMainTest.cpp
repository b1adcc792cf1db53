// The entry function: the order of start-up and shutdown, and the exit code of each way out.
#include "ProgramStart.h"

#include "fake/CallLog.h"
#include "fake/Kernel.h"
#include "fake/LocalHeap.h"
#include "fake/User.h"
#include "res/resource.h"

#include <algorithm>
#include <functional>

namespace {

class WinMainTest : public ProgramStartTest {};

// The calls that make up the start-up and shutdown steps, and those that show the loop and
// the window at work.
const Calls kStepCalls = {"LoadStringW",
                          "CreateMutexW",
                          "GetLastError",
                          "CloseHandle",
                          "FindWindowW",
                          "Sleep",
                          "SetForegroundWindow",
                          "CoInitializeEx",
                          "InitCommonControlsEx",
                          "SHInitExtraControls",
                          "FindResourceW",
                          "LoadResource",
                          "CreateDialogIndirectParamW",
                          "ShowWindow",
                          "GetMessageW",
                          "IsDialogMessageW",
                          "DestroyWindow",
                          "PostQuitMessage",
                          "CoUninitialize",
                          "ExitProcess"};

// Expected at the head of each row whose name loads and is not empty: the name comes first because
// the mutex is made from it. GetLastError has to follow CreateMutexW directly, since its answer
// tells a first start from a second and another call could overwrite it.
const Calls kSingleInstanceTest = {"LoadStringW(ptr, 128, ptr, 260)",
                                   R"(CreateMutexW(null, 0, "Tavrino"))", "GetLastError()"};
// The platform's services, then the Application's Init, which reserves four loop entries
// (a thread id and a pointer each).
const Calls kStartUp = {"CoInitializeEx(null, 0x0)", "InitCommonControlsEx({size 8, icc 0x100})",
                        "SHInitExtraControls()",
                        "LocalAlloc(0x0, " + fake::Dec(4 * 2 * sizeof(void*)) + ") under the lock"};
// Term, which releases the loop registry, then the platform's services.
const Calls kShutdown = {"LocalFree(ptr) under the lock", "CoUninitialize()"};

// The step calls, and the memory taken or given back under the Application's lock: only its
// loop registry's storage, by Init and Term.
Calls StepCallsAndTheLoopRegistry() {
    // Heap calls outside the lock are not named in kStepCalls, so they drop out of the result. The
    // walk keeps the order of the log, which places the registry's storage between the platform
    // steps around it.
    Calls calls;
    int locked = 0;
    for (const fake::Call& call : fake::Calls()) {
        // A depth and not a flag, because the thread that holds a critical section may enter it
        // again: after two enters and one leave the depth is 1, and a LocalFree still counts as
        // locked.
        if (call.function == "EnterCriticalSection") {
            ++locked;
        } else if (call.function == "LeaveCriticalSection") {
            --locked;
        } else if (locked > 0 && (call.function == "LocalAlloc" || call.function == "LocalFree")) {
            calls.push_back(call.ToString() + " under the lock");
        } else if (std::find(kStepCalls.begin(), kStepCalls.end(), call.function) !=
                   kStepCalls.end()) {
            calls.push_back(call.ToString());
        }
    }
    return calls;
}

std::string Address(const void* pointer) {
    return fake::Hex(reinterpret_cast<std::uintptr_t>(pointer));
}

// Template 129 of the program's module, made into a window with no parent and the command
// line as creation parameter.
Calls MainWindowMade(const WCHAR* commandLine, bool templateFound = true) {
    // A template that is not found does not shorten the sequence: the null resource still goes to
    // LoadResource and a null template to CreateDialogIndirectParamW.
    return {"FindResourceW(ptr, 129, 5)",
            templateFound ? "LoadResource(ptr, resource#129)" : "LoadResource(ptr, null)",
            std::string("CreateDialogIndirectParamW(ptr, ") + (templateFound ? "ptr" : "null") +
                ", null, ptr, " + Address(commandLine) + ")"};
}

// Shown with the show command, pumped by the loop (whose filter is the window's) until the
// closing message has posted the quit message.
Calls RunUntilClosed(UINT message, WPARAM wParam, int code) {
    // The message is built for its text in the log, so it must match the one
    // ScriptMainWindowClosedBy scripts. The first GetMessageW delivers it and the second takes the
    // quit message, which ends the loop. The 5 is what Start passes when its caller gives no show
    // command.
    MSG closing = {};
    closing.hwnd = MainWindow();
    closing.message = message;
    closing.wParam = wParam;
    return {"ShowWindow(hwnd#1, 5)",
            "GetMessageW(ptr, null, 0, 0)",
            "IsDialogMessageW(hwnd#1, " + fake::MessageText(closing) + ")",
            "DestroyWindow(hwnd#1)",
            "PostQuitMessage(" + std::to_string(code) + ")",
            "GetMessageW(ptr, null, 0, 0)"};
}

// Arrays with a fixed address, not literals: the entry function takes an LPWSTR, and
// MainWindowMade compares the address, so a row must use the same array for commandLine and for
// its expected calls.
WCHAR emptyCommandLine[] = u"";
WCHAR abcCommandLine[] = u"abc";

struct EntryCase {
    const char* name;
    // Held back until the row's turn, because anything scripted while the table is built would
    // come before FreshProcess.
    std::function<void()> arrange;
    LPWSTR commandLine;
    int exitCode;
    Calls calls;
};

// The lambda copies message and wParam, as it runs after this function has returned. The code is
// used twice: for IDCANCEL with 2, the log must show PostQuitMessage(2) and the entry function
// must return 2.
EntryCase ClosedBy(const char* name, UINT message, WPARAM wParam, int code) {
    return {name, [=] { ScriptMainWindowClosedBy(message, wParam); }, emptyCommandLine, code,
            Join({kSingleInstanceTest, kStartUp, MainWindowMade(emptyCommandLine),
                  RunUntilClosed(message, wParam, code), kShutdown})};
}

TEST_F(WinMainTest, StartsUpRunsAndShutsDownInOrderEndingWithTheExitCodeOfEachWayOut) {
    const EntryCase cases[] = {
        ClosedBy("closed with OK", WM_COMMAND, IDOK, 1),
        ClosedBy("closed with the menu bar's Done", WM_COMMAND, ID_MENU_DONE, 1),
        ClosedBy("closed with Cancel", WM_COMMAND, IDCANCEL, 2),
        ClosedBy("closed with the menu bar's Cancel", WM_COMMAND, ID_MENU_CANCEL, 2),
        ClosedBy("closed by the close message", WM_CLOSE, 0, 2),
        {"first start without a command line", [] { ScriptMainWindowClosedBy(WM_COMMAND, IDOK); },
         nullptr, 1,
         Join({kSingleInstanceTest, kStartUp, MainWindowMade(nullptr),
               RunUntilClosed(WM_COMMAND, IDOK, 1), kShutdown})},
        {"the platform services' failures are ignored",
         [] {
             fake::ScriptAnswer("CoInitializeEx", 1, static_cast<HRESULT>(0x80004005));
             fake::ScriptAnswer("InitCommonControlsEx", 1, FALSE);
             ScriptMainWindowClosedBy(WM_COMMAND, IDCANCEL);
         },
         emptyCommandLine, 2,
         Join({kSingleInstanceTest, kStartUp, MainWindowMade(emptyCommandLine),
               RunUntilClosed(WM_COMMAND, IDCANCEL, 2), kShutdown})},
        {"main template missing: no window, the loop never runs",
         [] { fake::ScriptAnswer("FindResourceW", 1, 0); }, abcCommandLine, 0,
         Join({kSingleInstanceTest, kStartUp, MainWindowMade(abcCommandLine, false), kShutdown})},
        {"creation refused: no window, the loop never runs", [] {}, abcCommandLine, 0,
         Join({kSingleInstanceTest, kStartUp, MainWindowMade(abcCommandLine), kShutdown})},
        {"second start: the running instance is brought forward, nothing is set up",
         [] {
             // The mutex handle comes together with ERROR_ALREADY_EXISTS, so it has to be closed
             // again. FindWindowW answers 4 and SetForegroundWindow is expected to get 5, the same
             // handle with its lowest bit set. Sleep is a step call but absent from this row: a
             // window found at the first search means no waiting.
             fake::ScriptCreateMutex({{true, ERROR_ALREADY_EXISTS}});
             fake::ScriptAnswerAlways("FindWindowW", 4);
         },
         emptyCommandLine, 1,
         Join({kSingleInstanceTest,
               {"CloseHandle(mutex#1)", R"(FindWindowW(null, "Tavrino"))",
                "SetForegroundWindow(hwnd#5)"}})},
        {"name held by an object that is not a mutex",
         [] {
             // No handle comes back, so no CloseHandle is expected. This error becomes 0x80070057
             // (E_INVALIDARG), where error 8 in the next row becomes 0x80004005 (E_FAIL).
             fake::ScriptCreateMutex({{false, ERROR_INVALID_HANDLE}});
         },
         emptyCommandLine, static_cast<int>(0x80070057), kSingleInstanceTest},
        {"mutex cannot be made",
         [] {
             fake::ScriptCreateMutex({{false, 8}});
         },
         emptyCommandLine, static_cast<int>(0x80004005), kSingleInstanceTest},
        {"name empty",
         [] { fake::SetResourceString(IDS_APP_NAME, u""); },
         emptyCommandLine,
         static_cast<int>(0x80004005),
         {"LoadStringW(ptr, 128, ptr, 260)"}},
    };
    for (const EntryCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The expected calls name hwnd#1 and mutex#1 in row after row, so numbering and log have
        // to start over each time.
        FreshProcess();
        // Counted before the run and compared after it, so early exits too must give back their
        // LocalAlloc blocks, including those the call list leaves out.
        const std::size_t liveBefore = fake::LiveLocalAllocations();
        row.arrange();

        const StartEnd end = Start(row.commandLine);

        EXPECT_EQ(row.exitCode, end.returned);
        EXPECT_FALSE(end.exitedWith);
        EXPECT_TRUE(SameCalls(row.calls, StepCallsAndTheLoopRegistry()));
        EXPECT_EQ(liveBefore, fake::LiveLocalAllocations());
    }
}

TEST_F(WinMainTest, StartWithoutString128EndsWithFailBeforeAnyMutex) {
    // Here the string is absent, where the table's last row has it empty; both end with the same
    // code after one LoadStringW.
    FreshProcessWithoutName();

    const StartEnd end = Start(emptyCommandLine);

    EXPECT_EQ(static_cast<int>(0x80004005), end.returned);
    EXPECT_TRUE(SameCalls({"LoadStringW(ptr, 128, ptr, 260)"}, fake::CallStrings(kStepCalls)));
}

// The show command is the one the entry function received, whatever it is.
TEST_F(WinMainTest, MainWindowIsShownWithTheShowCommandReceived) {
    // Three different values, so a fixed command in the entry function could match one of them at
    // most.
    for (int showCommand : {SW_SHOWNORMAL, SW_SHOW, 3}) {
        SCOPED_TRACE(showCommand);
        FreshProcess();
        ScriptMainWindowClosedBy(WM_COMMAND, IDOK);

        Start(emptyCommandLine, showCommand);

        EXPECT_TRUE(SameCalls({"ShowWindow(hwnd#1, " + std::to_string(showCommand) + ")"},
                              fake::CallStrings({"ShowWindow"})));
    }
}

} // namespace
