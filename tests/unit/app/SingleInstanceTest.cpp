// The single-instance test: the attempts, what a second start hands over and its result.
#include "ProgramStart.h"

#include "app/SingleInstance.h"
#include "fake/CallLog.h"
#include "fake/Kernel.h"

#include <functional>

namespace {

class SingleInstanceTest : public ProgramStartTest {};

// Whether CreateMutexW gives a handle, then the error GetLastError reports after it.
const fake::MutexOutcome kCreated = {true, 0};
const fake::MutexOutcome kExisting = {true, ERROR_ALREADY_EXISTS};
// The rows that use up all attempts script one outcome more than this, so a 26th attempt would
// show as extra calls in the log.
const int kAttempts = 25;

const std::string kLoadName = "LoadStringW(ptr, 128, ptr, 260)";
const std::string kCreate = R"(CreateMutexW(null, 0, "Tavrino"))";
const std::string kError = "GetLastError()";
const std::string kFind = R"(FindWindowW(null, "Tavrino"))";
const std::string kSleep = "Sleep(100)";
// The running window is hwnd#4; it is brought forward with its lowest bit set.
const int kRunningWindow = 4;
// 0x4a is WM_COPYDATA. cbData counts bytes and includes the ending zero: 3 + 1 characters of 2
// bytes are 8. The 0 after abc is that zero.
const std::string kHandOverAbc =
    R"(SendMessageW(hwnd#4, 0x4a, 0, {dwData 0, cbData 8, units "abc0"}))";
// 4 | 1 is 5: the text goes to hwnd#4 itself, the call to the front to the changed handle.
const std::string kFront = "SetForegroundWindow(hwnd#5)";

std::string Close(int mutex) {
    return "CloseHandle(mutex#" + std::to_string(mutex) + ")";
}

// The attempt that finds mutex #n existing, up to its window search.
Calls FindsExisting(int mutex) {
    // The handle is closed before the search, so no attempt holds the mutex while it looks or
    // sleeps; a handle left open would keep the name in existence after the first instance ended.
    return {kCreate, kError, Close(mutex), kFind};
}

// Attempts first to last (1-based), each with the calls the function gives for its number.
Calls Attempts(int first, int last, const std::function<Calls(int)>& attempt) {
    Calls calls;
    for (int n = first; n <= last; ++n) {
        calls = Join({calls, attempt(n)});
    }
    return calls;
}

// Sleep follows a search that finds nothing, and the last of the 25 attempts sleeps too.
Calls NotFound(int mutex) {
    return Join({FindsExisting(mutex), {kSleep}});
}

// 1: every search finds the running window; n: the nth search does, those before it do not.
void RunningWindowFound(int fromSearch) {
    if (fromSearch == 1) {
        fake::ScriptAnswerAlways("FindWindowW", kRunningWindow);
    } else {
        fake::ScriptAnswer("FindWindowW", fromSearch, kRunningWindow);
    }
}

const WCHAR kAbc[] = u"abc";
const WCHAR kEmpty[] = u"";

// arrange scripts the window calls once the process is fresh; calls is the whole log expected,
// from the loading of the name on.
struct InstanceCase {
    const char* name;
    std::vector<fake::MutexOutcome> mutexes;
    std::function<void()> arrange;
    const WCHAR* commandLine;
    HRESULT result;
    Calls calls;
};

TEST_F(SingleInstanceTest, AttemptsAndResultsFollowTheMutexAndTheRunningWindow) {
    // S_OK lets the start go on; S_FALSE says that a running window was brought forward. The
    // handle is judged before the error: with a handle, ERROR_ALREADY_EXISTS leads to the search
    // and ERROR_INVALID_HANDLE changes nothing. Without one, ERROR_INVALID_HANDLE gives 0x80070057
    // (E_INVALIDARG), and the other errors tried, ERROR_ALREADY_EXISTS among them, give 0x80004005
    // (E_FAIL). A null command line counts as an empty one: no text is sent.
    const InstanceCase cases[] = {
        {"first start: the mutex is made and kept open",
         {kCreated},
         [] {},
         kAbc,
         S_OK,
         {kLoadName, kCreate, kError}},
        {"first start with a leftover error: the mutex is ours all the same",
         {{true, ERROR_INVALID_HANDLE}},
         [] {},
         kAbc,
         S_OK,
         {kLoadName, kCreate, kError}},
        {"running window found at once, empty command line: nothing handed over",
         {kExisting},
         [] { RunningWindowFound(1); },
         kEmpty,
         S_FALSE,
         Join({{kLoadName}, FindsExisting(1), {kFront}})},
        {"running window found at once, no command line: nothing handed over",
         {kExisting},
         [] { RunningWindowFound(1); },
         nullptr,
         S_FALSE,
         Join({{kLoadName}, FindsExisting(1), {kFront}})},
        {"command line abc: the text and its zero are sent before the window is brought forward",
         {kExisting},
         [] { RunningWindowFound(1); },
         kAbc,
         S_FALSE,
         Join({{kLoadName}, FindsExisting(1), {kHandOverAbc, kFront}})},
        {"window found at the third attempt, after two sleeps",
         {kExisting, kExisting, kExisting},
         [] { RunningWindowFound(3); },
         kAbc,
         S_FALSE,
         Join({{kLoadName}, Attempts(1, 2, NotFound), FindsExisting(3), {kHandOverAbc, kFront}})},
        {"window never found: 25 attempts, then a full start holding no mutex",
         std::vector<fake::MutexOutcome>(kAttempts + 1, kExisting), [] {}, kAbc, S_OK,
         Join({{kLoadName}, Attempts(1, kAttempts, NotFound)})},
        {"bringing it forward fails every time: 25 hand-overs without sleeping, then a full start",
         std::vector<fake::MutexOutcome>(kAttempts + 1, kExisting),
         [] {
             // The window is found at every attempt but does not come forward, so the text is sent
             // 25 times, and there is no Sleep because no search failed.
             RunningWindowFound(1);
             fake::ScriptAnswerAlways("SetForegroundWindow", FALSE);
         },
         kAbc, S_OK,
         Join({{kLoadName},
               Attempts(1, kAttempts,
                        [](int n) {
                            return Join({FindsExisting(n), {kHandOverAbc, kFront}});
                        })})},
        {"bringing it forward fails once: the next attempt follows at once",
         {kExisting, kExisting},
         [] {
             // The failure of the first attempt leads to a second with a new handle, mutex #2, and
             // no Sleep between them.
             RunningWindowFound(1);
             fake::ScriptAnswer("SetForegroundWindow", 1, FALSE);
         },
         kEmpty,
         S_FALSE,
         Join({{kLoadName}, FindsExisting(1), {kFront}, FindsExisting(2), {kFront}})},
        {"the first instance ends between attempts: the mutex is made anew and kept",
         {kExisting, kCreated},
         [] {},
         kAbc,
         S_OK,
         Join({{kLoadName}, NotFound(1), {kCreate, kError}})},
        {"the name belongs to an object that is not a mutex",
         {{false, ERROR_INVALID_HANDLE}},
         [] {},
         kAbc,
         static_cast<HRESULT>(0x80070057),
         {kLoadName, kCreate, kError}},
        {"no mutex, for another reason",
         {{false, 5}},
         [] {},
         kAbc,
         static_cast<HRESULT>(0x80004005),
         {kLoadName, kCreate, kError}},
        {"no mutex, with the error of an existing one",
         {{false, ERROR_ALREADY_EXISTS}},
         [] {},
         kAbc,
         static_cast<HRESULT>(0x80004005),
         {kLoadName, kCreate, kError}},
        {"no mutex later, after the window was not found",
         {kExisting, {false, ERROR_INVALID_HANDLE}},
         [] {},
         kAbc,
         static_cast<HRESULT>(0x80070057),
         Join({{kLoadName}, NotFound(1), {kCreate, kError}})},
    };
    for (const InstanceCase& row : cases) {
        SCOPED_TRACE(row.name);
        FreshProcess();
        // FreshProcess resets the fakes, so the answers are scripted after it and before the call.
        row.arrange();
        fake::ScriptCreateMutex(row.mutexes);

        EXPECT_EQ(row.result, ActivateRunningInstance(ProgramInstance(), row.commandLine));

        // The log is compared unfiltered: a CloseHandle on a mutex that should stay open would
        // show here as an extra call.
        EXPECT_TRUE(SameCalls(row.calls, fake::CallStrings()));
    }
}

// Mutex and window title are whatever string 128 holds.
TEST_F(SingleInstanceTest, MutexAndSearchUseTheNameOfString128) {
    // Replaces the name Tavrino that SetUp stored, so a name fixed in the code would be caught.
    fake::SetResourceString(128, u"Port Lister");
    fake::ScriptCreateMutex({kExisting});
    RunningWindowFound(1);

    EXPECT_EQ(S_FALSE, ActivateRunningInstance(ProgramInstance(), kEmpty));

    EXPECT_TRUE(SameCalls({kLoadName, R"(CreateMutexW(null, 0, "Port Lister"))", kError, Close(1),
                           R"(FindWindowW(null, "Port Lister"))", kFront},
                          fake::CallStrings()));
}

TEST_F(SingleInstanceTest, WithoutANameNoMutexIsMade) {
    const struct {
        const char* name;
        bool stringPresent;
    } cases[] = {{"string 128 empty", true}, {"string 128 missing", false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        if (row.stringPresent) {
            FreshProcess();
            fake::SetResourceString(128, u"");
        } else {
            // Removing the string is not enough, because the buffer could still hold the name
            // loaded by the row before; this empties it as well.
            FreshProcessWithoutName();
        }

        EXPECT_EQ(static_cast<HRESULT>(0x80004005),
                  ActivateRunningInstance(ProgramInstance(), kAbc));

        // The one call is the loading of the name: the failure comes back before a mutex is asked
        // for.
        EXPECT_TRUE(SameCalls({kLoadName}, fake::CallStrings()));
    }
}

} // namespace
