#include "PortChecks.h"

#include "engine/Utf.h"
#include "fake/CallLog.h"
#include "fake/Registry.h"

#include <algorithm>

PortRows RowsOf(const PortList& list) {
    PortRows rows;
    for (UINT i = 0; i < list.GetCount(); ++i) {
        const PortEntry& entry = list.GetAt(i);
        rows.emplace_back(engine::ToUtf8(entry.PortName.Get()),
                          engine::ToUtf8(entry.Description.Get()));
    }
    return rows;
}

std::vector<std::string> CallsSince(std::size_t mark, const std::vector<std::string>& functions) {
    std::vector<std::string> calls;
    const std::vector<fake::Call>& log = fake::Calls();
    // The mark is an index into the log: with 8 calls logged, a mark of 5 looks at entries 5, 6
    // and 7, and a mark of 8 or more gives an empty result.
    for (std::size_t i = mark; i < log.size(); ++i) {
        if (std::find(functions.begin(), functions.end(), log[i].function) != functions.end()) {
            calls.push_back(log[i].ToString());
        }
    }
    return calls;
}

testing::AssertionResult EveryKeyClosed() {
    const std::vector<std::string> open = fake::OpenKeys();
    if (!open.empty()) {
        testing::AssertionResult failure = testing::AssertionFailure() << "still open:";
        for (const std::string& path : open) {
            failure << " \"" << path << "\"";
        }
        return failure;
    }
    const int closeCalls = fake::CountCalls("RegCloseKey");
    // An empty open list does not rule out a surplus close: 2 keys opened and 2 closed by 3
    // RegCloseKey calls fails here.
    if (fake::KeysOpened() != fake::KeysClosed() || closeCalls != fake::KeysOpened()) {
        return testing::AssertionFailure()
               << fake::KeysOpened() << " keys opened, " << fake::KeysClosed() << " closed by "
               << closeCalls << " RegCloseKey calls";
    }
    return testing::AssertionSuccess();
}
