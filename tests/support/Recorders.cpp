/*
 * Each recorder logs its call before it does anything else, so handler calls stand in the fake
 * call log at the point where they began, among the platform's own. What a recorder then answers
 * was set by the test beforehand. A test notes the log's size as a mark, runs the code, and reads
 * what followed through CallStringsSince.
 */
#include "Recorders.h"

#include "fake/CallLog.h"
#include "fake/User.h"

#include <algorithm>

bool RecordingFilter::FilterMessage(MSG* message) {
    fake::Called("FilterMessage", {m_name, fake::Hex(message->message)});
    return m_consumed.count(message->message) != 0;
}

bool RecordingIdleHandler::OnIdle() {
    fake::Called("OnIdle", {m_name});
    return m_answer;
}

bool RecordingDialog::HandleMessage(HWND window, UINT message, WPARAM, LPARAM, LRESULT& result) {
    fake::Called("HandleMessage", {fake::WindowName(window), fake::Hex(message),
                                   "bound " + fake::WindowName(Window())});
    auto action = m_actions.find(message);
    // The action runs before the answer is looked up, so it may still set the answer for this very
    // message; if it throws, the call stays logged.
    if (action != m_actions.end()) {
        action->second();
    }
    auto answer = m_answers.find(message);
    if (answer == m_answers.end()) {
        return false;
    }
    result = answer->second;
    return true;
}

std::vector<std::string> CallStringsSince(std::size_t mark,
                                          const std::vector<std::string>& functions) {
    std::vector<std::string> calls;
    // A mark at the end of the log gives an empty list.
    for (std::size_t i = mark; i < fake::Calls().size(); ++i) {
        const fake::Call& call = fake::Calls()[i];
        if (functions.empty() ||
            std::find(functions.begin(), functions.end(), call.function) != functions.end()) {
            calls.push_back(call.ToString());
        }
    }
    return calls;
}

namespace {

int moduleStandIn;
const unsigned char templateStandIn[18] = {};

} // namespace

HINSTANCE TestModule() {
    return reinterpret_cast<HINSTANCE>(&moduleStandIn);
}

const DLGTEMPLATE* TestTemplate() {
    return reinterpret_cast<const DLGTEMPLATE*>(templateStandIn);
}
