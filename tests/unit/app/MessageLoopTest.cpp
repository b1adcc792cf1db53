// The loop's steps: idle passes, filters, a failing GetMessageW and the quit code.
#include "LoopScript.h"
#include "support/Recorders.h"

#include "app/MessageLoop.h"
#include "fake/LocalHeap.h"
#include "fake/User.h"
#include "support/CallSequence.h"

#include <climits>
#include <memory>

namespace {

class MessageLoopTest : public StandInTest {};

struct ScriptCase {
    const char* name;
    std::vector<Queued> script;
    const char* steps;
};

// The handlers answer as told; the loop must not care.
void RunIdleCases(const std::vector<ScriptCase>& cases, bool handlersAnswer) {
    for (const ScriptCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Rows share the fake queue and log, so the reset comes before the loop is built and the
        // script posted.
        fake::Reset();
        RecordingIdleHandler first("first", handlersAnswer);
        RecordingIdleHandler second("second", handlersAnswer);
        MessageLoop loop;
        loop.AddIdleHandler(&first);
        loop.AddIdleHandler(&second);
        PostScript(row.script);

        EXPECT_EQ(0, loop.Run());

        EXPECT_TRUE(SameCalls(ExpectedCalls(row.steps, {"first", "second"}), LoopCalls()));
    }
}

// A pass is due when Run starts and again after a message other than a mouse move, a paint or
// 0x118. While one is due the loop peeks before it gets: an empty queue runs the handlers and
// settles the pass, a waiting message leaves it due. After pump:0x200 in the mouse move row the
// get comes without a peek, so the Empty there starts nothing. In the last row the peek after the
// command sees the mouse move waiting, and the pass runs at the peek after that.
const std::vector<ScriptCase> kIdleCases = {
    {"Run starts on an empty queue: one pass", {Empty(), Quit()}, "peek idle get"},
    {"a message waits at the start: no pass", {Quit()}, "peek get"},
    {"a pass each time the queue runs empty after a message",
     {Empty(), Message(WM_COMMAND), Empty(), Message(WM_COMMAND), Empty(), Quit()},
     "peek idle get pump:0x111 peek idle get pump:0x111 peek idle get"},
    {"no pass while messages keep coming",
     {Message(WM_COMMAND), Message(WM_COMMAND), Empty(), Quit()},
     "peek get pump:0x111 peek get pump:0x111 peek idle get"},
    {"mouse moves, paints and timer messages never start a pass",
     {Empty(), Message(WM_MOUSEMOVE), Empty(), Message(WM_PAINT), Empty(), Message(0x0118), Empty(),
      Quit()},
     "peek idle get pump:0x200 get pump:0xf get pump:0x118 get"},
    {"the first other message after them does, once the queue is empty",
     {Empty(), Message(WM_MOUSEMOVE), Message(WM_PAINT), Message(0x0118), Message(WM_COMMAND),
      Empty(), Quit()},
     "peek idle get pump:0x200 get pump:0xf get pump:0x118 get pump:0x111 peek idle get"},
    {"a mouse move does not call off a pass that is due",
     {Empty(), Message(WM_COMMAND), Message(WM_MOUSEMOVE), Empty(), Quit()},
     "peek idle get pump:0x111 peek get pump:0x200 peek idle get"},
};

TEST_F(MessageLoopTest, IdleHandlersRunOncePerPassInTheOrderOfAddition) {
    RunIdleCases(kIdleCases, false);
}

// Answering true does not ask for another pass: the same table must hold with the same steps.
TEST_F(MessageLoopTest, IdleHandlerAnsweringTrueStillRunsOncePerPass) {
    RunIdleCases(kIdleCases, true);
}

TEST_F(MessageLoopTest, OnlyPaintTimerAndMouseMoveLeaveIdleProcessingOff) {
    // The three exceptions are tried with their neighbours: 0x000E and 0x0010 around WM_PAINT
    // (0x000F), 0x0117 and 0x0119 around 0x0118, 0x01FF and 0x0201 around WM_MOUSEMOVE (0x0200). A
    // range test in place of the exact numbers would fail here.
    const struct {
        UINT message;
        bool startsPass;
    } cases[] = {
        {0x000E, true},  {WM_PAINT, false},  {0x0010, true},     {0x0117, true},
        {0x0118, false}, {0x0119, true},     {0x01FF, true},     {WM_MOUSEMOVE, false},
        {0x0201, true},  {WM_COMMAND, true}, {WM_DESTROY, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(fake::Hex(row.message));
        fake::Reset();
        RecordingIdleHandler idle("idle");
        MessageLoop loop;
        loop.AddIdleHandler(&idle);
        PostScript({Empty(), Message(row.message), Empty(), Quit()});

        loop.Run();

        // The Empty at the start gives one pass in every row; the Empty after the message gives a
        // second only if that message made a pass due.
        EXPECT_EQ(row.startsPass ? 2 : 1, fake::CountCalls("OnIdle"));
    }
}

TEST_F(MessageLoopTest, EmptyIdleHandlerIsSkipped) {
    RecordingIdleHandler first("first");
    RecordingIdleHandler second("second");
    MessageLoop loop;
    loop.AddIdleHandler(&first);
    // An empty handler is accepted with a true answer, yet the pass must step over it and go on to
    // the second.
    EXPECT_TRUE(loop.AddIdleHandler(NULL));
    loop.AddIdleHandler(&second);
    PostScript({Empty(), Quit()});

    loop.Run();

    EXPECT_TRUE(SameCalls(ExpectedCalls("peek idle get", {"first", "second"}), LoopCalls()));
}

// The sets name the messages each filter consumes. The earlier filter is added first and is
// therefore asked second.
struct FilterCase {
    const char* name;
    std::set<UINT> consumedByEarlier;
    std::set<UINT> consumedByLater;
    std::vector<Queued> script;
    const char* steps;
};

TEST_F(MessageLoopTest, FiltersAreAskedLastAddedFirstUntilOneConsumes) {
    // Consuming a message skips the filters not yet asked as well as translation and dispatch, so
    // its row has no pump step. Whether a pass becomes due is unaffected: a consumed WM_COMMAND is
    // followed by a peek, a consumed WM_MOUSEMOVE (0x200) straight by a get.
    const FilterCase cases[] = {
        {"no filter consumes: both asked, then translated and dispatched",
         {},
         {},
         {Message(WM_COMMAND), Quit()},
         "peek get ask:later:0x111 ask:earlier:0x111 pump:0x111 peek get"},
        {"the later consumes: the earlier is not asked, nothing dispatched",
         {},
         {WM_COMMAND},
         {Message(WM_COMMAND), Quit()},
         "peek get ask:later:0x111 peek get"},
        {"the earlier consumes after the later declined",
         {WM_COMMAND},
         {},
         {Message(WM_COMMAND), Quit()},
         "peek get ask:later:0x111 ask:earlier:0x111 peek get"},
        {"a consumed message still starts an idle pass",
         {},
         {WM_COMMAND},
         {Empty(), Message(WM_COMMAND), Empty(), Quit()},
         "peek idle get ask:later:0x111 peek idle get"},
        {"a consumed mouse move does not",
         {},
         {WM_MOUSEMOVE},
         {Empty(), Message(WM_MOUSEMOVE), Empty(), Quit()},
         "peek idle get ask:later:0x200 get"},
        {"each message is asked anew",
         {},
         {WM_MOUSEMOVE},
         {Message(WM_COMMAND), Message(WM_MOUSEMOVE), Quit()},
         "peek get ask:later:0x111 ask:earlier:0x111 pump:0x111 peek get ask:later:0x200 peek get"},
    };
    for (const FilterCase& row : cases) {
        SCOPED_TRACE(row.name);
        fake::Reset();
        RecordingFilter earlier("earlier", row.consumedByEarlier);
        RecordingFilter later("later", row.consumedByLater);
        // A pass shows in the log through its OnIdle call; without a handler it would leave no
        // trace to compare.
        RecordingIdleHandler idle("idle");
        MessageLoop loop;
        loop.AddFilter(&earlier);
        loop.AddFilter(&later);
        loop.AddIdleHandler(&idle);
        PostScript(row.script);

        EXPECT_EQ(0, loop.Run());

        EXPECT_TRUE(SameCalls(ExpectedCalls(row.steps, {"idle"}), LoopCalls()));
    }
}

TEST_F(MessageLoopTest, EmptyFilterIsSkipped) {
    RecordingFilter earlier("earlier");
    RecordingFilter later("later");
    MessageLoop loop;
    loop.AddFilter(&earlier);
    // Sits between the two filters, so the loop has to pass over it on the way from later to
    // earlier.
    EXPECT_TRUE(loop.AddFilter(NULL));
    loop.AddFilter(&later);
    PostScript({Message(WM_COMMAND), Quit()});

    loop.Run();

    EXPECT_TRUE(SameCalls(
        ExpectedCalls("peek get ask:later:0x111 ask:earlier:0x111 pump:0x111 peek get", {}),
        LoopCalls()));
}

TEST_F(MessageLoopTest, FailedGetMessageIsSkippedWithIdleProcessingUnchanged) {
    // failingGets counts GetMessageW calls from 1. A failed call takes nothing from the queue, so
    // the message comes with a later get. In the first row the pass is already done and the loop
    // gets again at once: peek idle get get. In the second the peek found a message, the pass is
    // still due, and another peek comes between: peek get peek get.
    const struct {
        const char* name;
        std::vector<Queued> script;
        std::vector<int> failingGets;
        const char* steps;
        int result;
    } cases[] = {
        {"while idle processing is off: no new pass",
         {Empty(), Message(WM_COMMAND), Quit()},
         {1},
         "peek idle get get pump:0x111 peek get",
         0},
        {"while idle processing is on: the queue is looked at again",
         {Message(WM_COMMAND), Quit()},
         {1},
         "peek get peek get pump:0x111 peek get",
         0},
        {"twice in a row",
         {Empty(), Message(WM_COMMAND), Quit()},
         {1, 2},
         "peek idle get get get pump:0x111 peek get",
         0},
        {"the quit message after it still ends the loop",
         {Empty(), Quit(2)},
         {1},
         "peek idle get get",
         2},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        fake::Reset();
        RecordingIdleHandler idle("idle");
        MessageLoop loop;
        loop.AddIdleHandler(&idle);
        PostScript(row.script);
        for (int nth : row.failingGets) {
            fake::FailGetMessage(nth);
        }

        EXPECT_EQ(row.result, loop.Run());

        EXPECT_TRUE(SameCalls(ExpectedCalls(row.steps, {"idle"}), LoopCalls()));
    }
}

TEST_F(MessageLoopTest, RunAnswersTheQuitMessagesWParamAsSigned32Bits) {
    // Run returns the low 32 bits read as a signed int: 0x7FFFFFFF stays INT_MAX, 0x80000000
    // becomes INT_MIN and 0xFFFFFFFF becomes -1.
    const struct {
        WPARAM wParam;
        int result;
    } cases[] = {
        {0, 0},
        {1, 1},
        {2, 2},
        {0x7FFFFFFF, INT_MAX},
        {0x80000000, INT_MIN},
        {0x80004005, static_cast<int>(0x80004005)},
        {0xFFFFFFFF, -1},
        {static_cast<WPARAM>(0x100000002ULL), 2}, // the host's wider wParam: its low 32 bits
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(fake::Hex(row.wParam));
        fake::Reset();
        MessageLoop loop;
        // The last command is bait: one GetMessageW takes the first command and one the quit
        // message, so a third call would show that the loop went on.
        PostScript({Message(WM_COMMAND), Quit(row.wParam), Message(WM_COMMAND)});

        EXPECT_EQ(row.result, loop.Run());

        // Nothing after the quit message is taken.
        EXPECT_EQ(2, fake::CountCalls("GetMessageW"));
    }
}

TEST_F(MessageLoopTest, FilterThatCannotBeStoredIsReportedAndNeverAsked) {
    RecordingFilter lost("lost");
    RecordingFilter kept("kept");
    MessageLoop loop;
    // Set just before the first add, whose storage request is the one to fail. The second add must
    // succeed, so a failure has to leave the list usable.
    fake::FailLocalAlloc(1);
    EXPECT_FALSE(loop.AddFilter(&lost));
    EXPECT_TRUE(loop.AddFilter(&kept));
    PostScript({Message(WM_COMMAND), Quit()});

    loop.Run();

    EXPECT_TRUE(SameCalls({"FilterMessage(kept, 0x111)"}, fake::CallStrings({"FilterMessage"})));
}

TEST_F(MessageLoopTest, IdleHandlerThatCannotBeStoredIsReportedAndNeverRun) {
    RecordingIdleHandler lost("lost");
    RecordingIdleHandler kept("kept");
    MessageLoop loop;
    fake::FailLocalAlloc(1);
    EXPECT_FALSE(loop.AddIdleHandler(&lost));
    EXPECT_TRUE(loop.AddIdleHandler(&kept));
    // One Empty gives one pass, so OnIdle(kept) is expected exactly once.
    PostScript({Empty(), Quit()});

    loop.Run();

    EXPECT_TRUE(SameCalls({"OnIdle(kept)"}, fake::CallStrings({"OnIdle"})));
}

TEST_F(MessageLoopTest, ManyFiltersAndHandlersAreAllServedAndReleasedWithTheLoop) {
    const std::size_t blocksBefore = fake::LiveLocalAllocations();
    // The loop is given bare pointers. Their owners are declared outside its block so that they
    // outlast it, and unique_ptr keeps the objects in place when the vectors grow.
    std::vector<std::unique_ptr<RecordingFilter>> filters;
    std::vector<std::unique_ptr<RecordingIdleHandler>> handlers;
    std::vector<std::string> expected;
    {
        MessageLoop loop;
        for (int i = 0; i < 20; ++i) {
            filters.push_back(std::make_unique<RecordingFilter>("f" + std::to_string(i)));
            handlers.push_back(std::make_unique<RecordingIdleHandler>("h" + std::to_string(i)));
            EXPECT_TRUE(loop.AddFilter(filters.back().get()));
            EXPECT_TRUE(loop.AddIdleHandler(handlers.back().get()));
        }
        // The first peek meets the Empty, so the handlers run from h0 to h19 before the command is
        // taken and offered to the filters from f19 down to f0. The next peek finds the quit
        // message waiting, so no second pass follows: 40 calls in all.
        for (int i = 0; i < 20; ++i) {
            expected.push_back("OnIdle(h" + std::to_string(i) + ")");
        }
        for (int i = 19; i >= 0; --i) {
            expected.push_back("FilterMessage(f" + std::to_string(i) + ", 0x111)");
        }
        PostScript({Empty(), Message(WM_COMMAND), Quit()});

        loop.Run();
    }

    EXPECT_TRUE(SameCalls(expected, fake::CallStrings({"OnIdle", "FilterMessage"})));
    // Counted once the loop's block has closed, while filters and handlers still exist: what must
    // be gone is the loop's own storage.
    EXPECT_EQ(blocksBefore, fake::LiveLocalAllocations());
}

} // namespace
