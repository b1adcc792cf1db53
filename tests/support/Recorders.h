// Filters, idle handlers and dialogs that log their calls to the stand-in's call log, so that
// their calls and the platform's appear in one sequence.
#pragma once

#include "app/Dialog.h"
#include "app/IdleHandler.h"
#include "app/MessageFilter.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Logs "FilterMessage(name, 0x111)" and consumes the messages it was given.
class RecordingFilter : public MessageFilter {
public:
    explicit RecordingFilter(std::string name, std::set<UINT> consumed = {})
        : m_name(std::move(name)), m_consumed(std::move(consumed)) {}
    bool FilterMessage(MSG* message) override;

private:
    std::string m_name;
    std::set<UINT> m_consumed;
};

// Logs "OnIdle(name)" and answers as it was told.
class RecordingIdleHandler : public IdleHandler {
public:
    explicit RecordingIdleHandler(std::string name, bool answer = false)
        : m_name(std::move(name)), m_answer(answer) {}
    bool OnIdle() override;

private:
    std::string m_name;
    bool m_answer;
};

// Logs "HandleMessage(hwnd#1, 0x110, bound hwnd#1)": the window it was called for, the
// message, and the window the object knew at that moment.
class RecordingDialog : public Dialog {
public:
    // Handled with this result; every other message is left unhandled.
    void Answer(UINT message, LRESULT result) { m_answers[message] = result; }
    // Runs inside the handler of the message, before it answers.
    void OnMessage(UINT message, std::function<void()> action) { m_actions[message] = action; }

    bool HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                       LRESULT& result) override;

private:
    std::map<UINT, LRESULT> m_answers;
    std::map<UINT, std::function<void()>> m_actions;
};

// The calls logged after the first mark calls, all of them or those of the named functions.
std::vector<std::string> CallStringsSince(std::size_t mark,
                                          const std::vector<std::string>& functions = {});

// A module and a template to hand on: the stand-in only passes them along.
HINSTANCE TestModule();
const DLGTEMPLATE* TestTemplate();
