// Bad registries and failing calls: the port scan never crashes or leaks, closes every key it
// opens, raises only when its list cannot grow, and lists what the registry holds and no more.
#include "FuzzCheck.h"
#include "FuzzChoices.h"
#include "FuzzedRegistry.h"
#include "ReferenceScan.h"
#include "ScanChecks.h"

#include "fake/CallLog.h"
#include "fake/LocalHeap.h"
#include "fake/Registry.h"
#include "ports/PortList.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace {

// The failures as call numbers counted from the last Reset, so the log can tell which came.
class ScriptedFailures {
public:
    explicit ScriptedFailures(const std::vector<FuzzedFailure>& failures) : failures_(failures) {
        for (const FuzzedFailure& failure : failures_) {
            base_[failure.function] = fake::CountCalls(failure.function);
        }
        ScriptFailures(failures_);
    }

    bool AnyCame() const {
        for (const FuzzedFailure& failure : failures_) {
            if (fake::CountCalls(failure.function) >= CallNumber(failure)) {
                return true;
            }
        }
        return false;
    }

    // The last allocation made was one of those that fail.
    bool LastAllocationFailed() const {
        const int last = fake::CountCalls("LocalAlloc");
        for (const FuzzedFailure& failure : failures_) {
            if (failure.function == "LocalAlloc" && CallNumber(failure) == last) {
                return true;
            }
        }
        return false;
    }

private:
    int CallNumber(const FuzzedFailure& failure) const {
        return base_.at(failure.function) + failure.nth;
    }

    const std::vector<FuzzedFailure>& failures_;
    std::map<std::string, int> base_;
};

std::size_t BytesOfLastAllocation() {
    const std::vector<fake::Call>& calls = fake::Calls();
    for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
        if (call->function == "LocalAlloc") {
            return std::stoull(call->arguments.at(1));
        }
    }
    return 0;
}

// Only a full list whose larger storage could not be had may raise out of the scan.
void CheckRaised(const PortListFailure& failure, const PortList& list,
                 const ScriptedFailures& scripted) {
    FUZZ_CHECK(failure.Code() == E_OUTOFMEMORY, "the scan raised another failure");
    FUZZ_CHECK(list.GetCount() == list.GetCapacity(), "the scan raised while the list had room");
    FUZZ_CHECK(scripted.LastAllocationFailed(), "the scan raised with no allocation failing");
    const std::size_t bytes = BytesOfLastAllocation();
    FUZZ_CHECK(bytes % sizeof(PortEntry*) == 0 && bytes / sizeof(PortEntry*) > list.GetCapacity(),
               "the failed allocation was not the list's larger storage");
}

void CheckEveryKeyClosed() {
    FUZZ_CHECK(fake::OpenKeys().empty(), "the scan left a key open");
    FUZZ_CHECK(fake::KeysOpened() == fake::KeysClosed(), "a key was closed twice or never");
}

// A clean scan lists exactly what the registry holds.
void CheckCleanScan(PortList& list, const PortRows& full) {
    FUZZ_CHECK(list.Enumerate() == list.GetCount(), "Enumerate's result is not the count");
    FUZZ_CHECK(CheckedRows(list) == full, "the list is not what the registry holds");
    CheckEveryKeyClosed();
    try {
        list.GetAt(list.GetCount());
        FUZZ_CHECK(false, "GetAt past the end gave an entry");
    } catch (const PortListFailure& failure) {
        FUZZ_CHECK(failure.Code() == E_INVALIDARG, "GetAt past the end raised another failure");
    }
}

// The same list scanned again while calls fail: it starts afresh and loses only what failed.
void CheckScanUnderFailures(PortList& list, const FuzzedRegistry& registry, const PortRows& full) {
    const ScriptedFailures scripted(registry.failures);
    try {
        FUZZ_CHECK(list.Enumerate() == list.GetCount(), "Enumerate's result is not the count");
    } catch (const PortListFailure& failure) {
        CheckRaised(failure, list, scripted);
    }
    CheckEveryKeyClosed();
    const PortRows rows = CheckedRows(list);
    if (scripted.AnyCame()) {
        FUZZ_CHECK(IsPartOf(rows, full), "a failure changed a port instead of leaving it out");
    } else {
        FUZZ_CHECK(rows == full, "the list is not what the registry holds");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzChoices input(data, size);
    const FuzzedRegistry registry = DecodeRegistry(input);
    fake::Reset();
    BuildRegistry(registry);
    const PortRows full = ReferenceScan();
    const std::size_t liveBefore = fake::LiveLocalAllocations();
    {
        PortList list;
        CheckCleanScan(list, full);
        if (!registry.failures.empty()) {
            CheckScanUnderFailures(list, registry, full);
        }
    }
    FUZZ_CHECK(fake::LiveLocalAllocations() == liveBefore, "memory outlived the list");
    fake::Reset();
    return 0;
}
