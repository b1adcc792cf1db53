// The scan failing at every point in turn: each allocation, and each call of each registry
// function. It must never crash or leak, always close what it opened, and list what it could.
#include "support/CallSequence.h"
#include "support/PortChecks.h"
#include "support/SmallDevice.h"

#include "fake/LocalHeap.h"
#include "fake/Registry.h"
#include "ports/PortList.h"

#include <optional>
#include <string>

namespace {

// Scripted as the result of one registry call per step of the sweep below.
const LONG kAccessDenied = 5;

// The rows are filled in whether or not the scan raised, and raised stays empty when Enumerate
// returned normally.
struct Outcome {
    PortRows rows;
    std::optional<HRESULT> raised;
};

// What is left of the full list when some ports are missing or lost their description.
testing::AssertionResult IsPartOf(const PortRows& rows, const PortRows& full, int mostChanged) {
    // Both lists are walked once, in step. With four full rows of which only the first and last
    // were found, the two skipped between them give changed = 2. A row that is out of order or
    // repeated finds no match further on, so next runs to the end and the check fails.
    std::size_t next = 0;
    int changed = 0;
    for (const auto& [port, description] : rows) {
        while (next < full.size() && full[next].first != port) {
            ++next;
            ++changed;
        }
        if (next == full.size()) {
            return testing::AssertionFailure() << port << " is not where the full list has it";
        }
        if (description != full[next].second) {
            // An empty description counts as lost and costs one change, while a wrong text fails
            // at once whatever the limit.
            if (!description.empty()) {
                return testing::AssertionFailure() << port << " described as " << description;
            }
            ++changed;
        }
        ++next;
    }
    // Full rows behind the last match are missing as well: no rows against a full list of four
    // gives 4.
    changed += static_cast<int>(full.size() - next);
    if (changed > mostChanged) {
        return testing::AssertionFailure() << changed << " ports changed";
    }
    return testing::AssertionSuccess();
}

class FaultSweepTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        LoadRegistry(kSmallDevice);
        // Taken after the registry is loaded, so that whatever is live by then does not count as a
        // leak of the scan.
        liveBefore_ = fake::LiveLocalAllocations();
    }

    // The list is a local, so its entries and storage are released before a caller compares the
    // live allocations.
    Outcome Scan() {
        Outcome outcome;
        PortList list;
        try {
            list.Enumerate();
        } catch (const PortListFailure& failure) {
            outcome.raised = failure.Code();
        }
        // Read after the catch, so that ports listed before a failure was raised still count.
        outcome.rows = RowsOf(list);
        return outcome;
    }

    // The counter runs on through the test, so the number of calls is a difference. The sweeps use
    // it as their upper bound, which holds only if the scan without faults gives the full list.
    int CallsOfACleanScan(const std::string& function) {
        const int before = fake::CountCalls(function);
        EXPECT_EQ(Scan().rows, kSmallDeviceRows);
        return fake::CountCalls(function) - before;
    }

    std::size_t liveBefore_ = 0;
};

TEST_F(FaultSweepTest, EachFailedAllocationCostsAtMostOnePortOrRaisesOutOfMemory) {
    const int allocations = CallsOfACleanScan("LocalAlloc");
    int raised = 0;
    for (int nth = 1; nth <= allocations; ++nth) {
        SCOPED_TRACE("allocation " + std::to_string(nth));
        // The count starts again here: nth = 1 fails the next allocation, not the first one of the
        // test.
        fake::FailLocalAlloc(nth);
        const Outcome outcome = Scan();
        if (outcome.raised) {
            ++raised;
            EXPECT_EQ(*outcome.raised, E_OUTOFMEMORY);
            // A raise ends the scan early, so up to the whole list of four may be missing; only
            // order and texts are still held to.
            EXPECT_TRUE(IsPartOf(outcome.rows, kSmallDeviceRows, 4));
        } else {
            // Here the scan went on after the failure, so one port or one description is the most
            // it may cost.
            EXPECT_TRUE(IsPartOf(outcome.rows, kSmallDeviceRows, 1));
        }
        EXPECT_TRUE(EveryKeyClosed());
        EXPECT_EQ(fake::LiveLocalAllocations(), liveBefore_);
    }
    // The list's storage grows twice for four ports: one slot, then five.
    EXPECT_EQ(raised, 2);
}

TEST_F(FaultSweepTest, ListThatCannotGrowRaisesOutOfTheScanAfterClosingEveryKey) {
    // The allocation of the first Add's storage is the one after which nothing is listed.
    const int allocations = CallsOfACleanScan("LocalAlloc");
    for (int nth = 1; nth <= allocations; ++nth) {
        fake::FailLocalAlloc(nth);
        const Outcome outcome = Scan();
        // The allocation is found by its effect, not by a fixed number. A raise at the second
        // growth would still leave the first port in the rows.
        if (outcome.raised && outcome.rows.empty()) {
            EXPECT_EQ(*outcome.raised, E_OUTOFMEMORY);
            EXPECT_TRUE(EveryKeyClosed());
            EXPECT_EQ(fake::LiveLocalAllocations(), liveBefore_) << "the entry was lost";
            // Raised from the first port: the Bluetooth scan never ran.
            EXPECT_EQ(fake::CallStrings({"RegOpenKeyExW"}).back(),
                      R"(RegOpenKeyExW(HKEY_LOCAL_MACHINE, "Drivers\Serial", 0, 0x20019, ptr))");
            return;
        }
    }
    // Without this the test would pass with none of the checks above having run.
    ADD_FAILURE() << "no allocation made the first Add fail";
}

class RegistrySweep : public FaultSweepTest, public testing::WithParamInterface<const char*> {};

TEST_P(RegistrySweep, EachFailedCallOnlyLeavesPortsOutOrUndescribed) {
    const std::string function = GetParam();
    const int calls = CallsOfACleanScan(function);
    // With no calls the loop would not run and the sweep would pass without testing anything.
    ASSERT_GT(calls, 0);
    for (int nth = 1; nth <= calls; ++nth) {
        SCOPED_TRACE(function + " call " + std::to_string(nth));
        // The totals include the clean scan and the earlier steps, so only the increase during
        // this scan is compared.
        const int opened = fake::KeysOpened();
        const int closed = fake::KeysClosed();
        fake::ScriptAnswer(function, nth, kAccessDenied);
        const Outcome outcome = Scan();
        EXPECT_FALSE(outcome.raised);
        // One failed call may cost the whole list, so the limit is all four ports.
        EXPECT_TRUE(IsPartOf(outcome.rows, kSmallDeviceRows, 4));
        EXPECT_TRUE(fake::OpenKeys().empty());
        EXPECT_EQ(fake::KeysOpened() - opened, fake::KeysClosed() - closed);
        EXPECT_EQ(fake::LiveLocalAllocations(), liveBefore_);
    }
}

INSTANTIATE_TEST_SUITE_P(Enumerate, RegistrySweep,
                         testing::Values("RegOpenKeyExW", "RegEnumKeyExW", "RegQueryValueExW"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
