// The loop registry: which loop pumps which thread.
#include "app/Application.h"
#include "fake/LocalHeap.h"
#include "fake/User.h"
#include "support/CallSequence.h"

#include <functional>

namespace {

class ApplicationTest : public StandInTest {};

enum Operation { Register, Unregister, Find };

// Register: on the thread, the loop (index, -1 none) is registered and the answer is true.
// Unregister: on the thread, answers `succeeds`. Find: FindLoop(thread) answers the loop.
struct Step {
    Operation operation;
    DWORD thread;
    int loop;
    bool succeeds;
};

// RegisterLoop takes no thread argument, so the thread given here becomes the current one before
// the call.
Step Registers(DWORD thread, int loop) {
    return Step{Register, thread, loop, true};
}
Step Unregisters(DWORD thread, bool succeeds) {
    return Step{Unregister, thread, -1, succeeds};
}
Step Finds(DWORD thread, int loop) {
    return Step{Find, thread, loop, true};
}

TEST_F(ApplicationTest, RegistryPairsEachThreadWithItsLoops) {
    // The second row shows how duplicates behave: thread 10 registers loops 0 and 1 and finds 0,
    // finds 1 after one removal, finds none after the second, and a third removal answers false.
    // In the last row three loops serve six threads, so threads 1 and 4 both expect loop 0 once
    // thread 2's pair is gone.
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"each thread finds its own loop",
         {Registers(10, 0), Registers(20, 1), Finds(10, 0), Finds(20, 1), Finds(30, -1)}},
        {"a lookup takes the thread's first pair; unregistering removes it",
         {Registers(10, 0), Registers(10, 1), Finds(10, 0), Unregisters(10, true), Finds(10, 1),
          Unregisters(10, true), Finds(10, -1), Unregisters(10, false)}},
        {"unregistering on a thread without a pair answers false and changes nothing",
         {Registers(10, 0), Unregisters(20, false), Finds(10, 0), Finds(20, -1)}},
        {"unregistering removes only the calling thread's first pair",
         {Registers(10, 0), Registers(20, 1), Registers(10, 2), Unregisters(10, true), Finds(10, 2),
          Finds(20, 1)}},
        {"an empty registry", {Finds(10, -1), Unregisters(10, false)}},
        {"more pairs than the first storage holds",
         {Registers(1, 0), Registers(2, 1), Registers(3, 2), Registers(4, 0), Registers(5, 1),
          Registers(6, 2), Unregisters(2, true), Finds(1, 0), Finds(2, -1), Finds(3, 2),
          Finds(4, 0), Finds(5, 1), Finds(6, 2)}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        fake::Reset();
        MessageLoop loops[3];
        Application application;
        ASSERT_EQ(S_OK, application.Init());
        for (std::size_t i = 0; i < row.steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i + 1));
            const Step& step = row.steps[i];
            // Index -1 becomes null, which is what FindLoop answers for a thread without a pair.
            MessageLoop* loop = step.loop < 0 ? nullptr : &loops[step.loop];
            fake::SetCurrentThreadId(step.thread);
            switch (step.operation) {
            case Register:
                EXPECT_TRUE(application.RegisterLoop(loop));
                break;
            case Unregister:
                EXPECT_EQ(step.succeeds, application.UnregisterLoop());
                break;
            case Find:
                fake::SetCurrentThreadId(99); // the thread asked about is the argument
                EXPECT_EQ(loop, application.FindLoop(step.thread));
                break;
            }
        }
        application.Term();
    }
}

TEST_F(ApplicationTest, InitReportsOutOfMemoryWhenTheRegistryHasNoStorage) {
    Application application;
    // The count names the allocation that fails, so 1 makes Init's own request for storage fail.
    fake::FailLocalAlloc(1);
    EXPECT_EQ(E_OUTOFMEMORY, application.Init());
}

TEST_F(ApplicationTest, RegisterLoopThatCannotGrowTheRegistryKeepsEveryPair) {
    MessageLoop loop;
    Application application;
    ASSERT_EQ(S_OK, application.Init());
    // Set only after Init, so that Init gets its storage and the failure strikes the first growth
    // that a registration asks for.
    fake::FailLocalAlloc(1);
    DWORD thread = 1;
    // The test does not rely on the size of the first storage: it registers one thread after
    // another until a registration is refused. If four pairs fitted, thread would stop at 5,
    // threads 1 to 4 would have to find the loop, and thread 5 would have to find none.
    for (;; ++thread) {
        // Ends the test if no registration is ever refused.
        ASSERT_LT(thread, 1000u);
        fake::SetCurrentThreadId(thread);
        if (!application.RegisterLoop(&loop)) {
            break;
        }
    }
    EXPECT_GT(thread, 1u); // the first storage took some pairs
    for (DWORD registered = 1; registered < thread; ++registered) {
        EXPECT_EQ(&loop, application.FindLoop(registered)) << registered;
    }
    EXPECT_EQ(nullptr, application.FindLoop(thread));
    application.Term();
}

TEST_F(ApplicationTest, TermReleasesTheRegistry) {
    // Counted before Init, so the comparison at the end holds whatever blocks were live already.
    const std::size_t blocksBefore = fake::LiveLocalAllocations();
    MessageLoop loop;
    Application application;
    ASSERT_EQ(S_OK, application.Init());
    // All ten calls come from one thread and each adds a pair, which is more than the first
    // storage holds, so Term has grown storage to release.
    for (int i = 0; i < 10; ++i) {
        application.RegisterLoop(&loop);
    }

    application.Term();

    EXPECT_EQ(blocksBefore, fake::LiveLocalAllocations());
    EXPECT_EQ(nullptr, application.FindLoop(1));
}

// The registry's storage calls happen inside the lock, and every way out leaves it.
TEST_F(ApplicationTest, EveryOperationHoldsTheLockThroughout) {
    // Outlives the Application of each row, since the registry is handed its address.
    MessageLoop loop;
    const struct {
        const char* name;
        std::function<void(Application&)> before;
        std::function<void(Application&)> operation;
    } cases[] = {
        {"Init", [](Application&) {}, [](Application& a) { a.Init(); }},
        {"Init without storage", [](Application&) { fake::FailLocalAlloc(1); },
         [](Application& a) { a.Init(); }},
        {"Term", [](Application& a) { a.Init(); }, [](Application& a) { a.Term(); }},
        {"RegisterLoop that grows the registry",
         [&](Application& a) {
             // These four pairs make the call under test the fifth registration, the one this row
             // expects to need larger storage.
             for (int i = 0; i < 4; ++i) {
                 a.RegisterLoop(&loop);
             }
         },
         [&](Application& a) { a.RegisterLoop(&loop); }},
        {"RegisterLoop that cannot grow it",
         [&](Application& a) {
             for (int i = 0; i < 4; ++i) {
                 a.RegisterLoop(&loop);
             }
             // Comes after the four registrations, so the failure is left for the operation and
             // not used up by the preparation.
             fake::FailLocalAlloc(1);
         },
         [&](Application& a) { a.RegisterLoop(&loop); }},
        {"UnregisterLoop with a pair", [&](Application& a) { a.RegisterLoop(&loop); },
         [](Application& a) { a.UnregisterLoop(); }},
        {"UnregisterLoop without", [](Application&) {}, [](Application& a) { a.UnregisterLoop(); }},
        {"FindLoop", [&](Application& a) { a.RegisterLoop(&loop); },
         [](Application& a) { a.FindLoop(1); }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Only the Term row calls Init in its preparation. The rows for registering, unregistering
        // and finding work on a registry that was never initialised, so those operations must cope
        // with that state too.
        Application application;
        row.before(application);
        // The log is not reset between rows; this position leaves out earlier rows and this row's
        // preparation.
        const std::size_t callsBefore = fake::Calls().size();

        row.operation(application);

        std::vector<std::string> calls;
        for (std::size_t i = callsBefore; i < fake::Calls().size(); ++i) {
            const std::string& function = fake::Calls()[i].function;
            // Asking for the thread id touches nothing shared, so it may happen outside the lock;
            // dropping it leaves the lock calls at both ends of the list.
            if (function != "GetCurrentThreadId") {
                calls.push_back(function);
            }
        }
        // Entering and leaving are two calls, and front and back need a list that is not empty.
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ("EnterCriticalSection", calls.front());
        EXPECT_EQ("LeaveCriticalSection", calls.back());
        // Only storage calls may stand between the two ends. Leaving and entering again halfway
        // would fail here, so the lock is held in one stretch. With just the two lock calls the
        // loop has nothing to check.
        for (std::size_t i = 1; i + 1 < calls.size(); ++i) {
            EXPECT_TRUE(calls[i] == "LocalAlloc" || calls[i] == "LocalFree") << calls[i];
        }
        application.Term();
    }
}

TEST_F(ApplicationTest, TheProcessRecordServesTheRunOfTheEntryFunction) {
    const std::size_t blocksBefore = fake::LiveLocalAllocations();
    MessageLoop loop;
    Application& application = TheApplication();
    // Every call must answer the same object, or a loop registered through one reference would be
    // missing through another.
    EXPECT_EQ(&application, &TheApplication());
    ASSERT_EQ(S_OK, application.Init());
    fake::SetCurrentThreadId(7);

    EXPECT_TRUE(application.RegisterLoop(&loop));
    EXPECT_EQ(&loop, application.FindLoop(GetCurrentThreadId()));
    EXPECT_TRUE(application.UnregisterLoop());
    // The record outlives this test, so its storage has to be released here for the block count
    // below to match, and no pair may stay behind.
    application.Term();

    EXPECT_EQ(nullptr, application.FindLoop(7));
    EXPECT_EQ(blocksBefore, fake::LiveLocalAllocations());
}

} // namespace
