/*
 * Compares two call lists by position and, when they differ, prints them as a two-column table.
 */
#include "CallSequence.h"

#include <algorithm>
#include <sstream>

testing::AssertionResult SameCalls(const std::vector<std::string>& expected,
                                   const std::vector<std::string>& actual) {
    if (expected == actual) {
        return testing::AssertionSuccess();
    }
    // Starts at the length of "expected", so that width - 8 in the heading cannot wrap below zero.
    std::size_t width = 8;
    for (const std::string& call : expected) {
        width = std::max(width, call.size());
    }
    std::ostringstream table;
    table << "\n   " << std::string("expected").append(width - 8, ' ') << " | actual\n";
    // Runs to the end of the longer list; the shorter one shows blanks there. One missing call can
    // mark the rows after it too, since they shift.
    for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const std::string left = i < expected.size() ? expected[i] : "";
        const std::string right = i < actual.size() ? actual[i] : "";
        table << (left == right ? "   " : "=> ") << left << std::string(width - left.size(), ' ')
              << " | " << right << "\n";
    }
    return testing::AssertionFailure() << table.str();
}
