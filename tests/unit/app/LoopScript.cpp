/*
 * Turns short scripts into a loaded fake queue and into the strings the call log should hold. A
 * test posts its script, runs the loop, then compares the expanded steps with the loop's calls
 * picked from the log. The comparison is of text, so the spelling here must match the log's.
 */
#include "LoopScript.h"

#include "fake/CallLog.h"
#include "fake/User.h"

#include <sstream>
#include <stdexcept>

namespace {

// The number is copied as written, so a step must spell it as the log does; both parameters are
// fixed at 0x0.
std::string MessageOfWindow(const std::string& number) {
    return "{hwnd#1, " + number + ", 0x0, 0x0}";
}

} // namespace

void PostScript(const std::vector<Queued>& script) {
    for (const Queued& entry : script) {
        if (entry.runsEmpty) {
            fake::QueueRunsEmpty();
        } else {
            fake::PostToQueue(fake::Window(1), entry.message, entry.wParam, 0);
        }
    }
}

std::vector<std::string> ExpectedCalls(const std::string& steps,
                                       const std::vector<std::string>& idleHandlers) {
    std::vector<std::string> calls;
    std::istringstream in(steps);
    std::string step;
    while (in >> step) {
        if (step == "peek") {
            calls.push_back("PeekMessageW(ptr, null, 0, 0, 0x0)");
        } else if (step == "get") {
            calls.push_back("GetMessageW(ptr, null, 0, 0)");
        } else if (step == "idle") {
            for (const std::string& name : idleHandlers) {
                calls.push_back("OnIdle(" + name + ")");
            }
        } else if (step.rfind("pump:", 0) == 0) {
            const std::string message = MessageOfWindow(step.substr(5));
            calls.push_back("TranslateMessage(" + message + ")");
            calls.push_back("DispatchMessageW(" + message + ")");
        } else if (step.rfind("ask:", 0) == 0) {
            // For ask:later:0x111 the second colon is at index 9, which gives the name later (5
            // characters from 4) and the number 0x111.
            const std::size_t colon = step.find(':', 4);
            calls.push_back("FilterMessage(" + step.substr(4, colon - 4) + ", " +
                            step.substr(colon + 1) + ")");
        } else {
            // A misspelt step throws instead of silently shortening the expected list.
            throw std::invalid_argument("unknown step " + step);
        }
    }
    return calls;
}

std::vector<std::string> LoopCalls() {
    return fake::CallStrings({"PeekMessageW", "GetMessageW", "TranslateMessage", "DispatchMessageW",
                              "FilterMessage", "OnIdle"});
}
