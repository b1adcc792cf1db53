#include "app/MessageLoop.h"

namespace {

// Posted by the system for its own timers; it has no public name.
const UINT kSystemTimerMessage = 0x0118;

} // namespace

MessageLoop::MessageLoop() : m_message() {}

bool MessageLoop::AddFilter(MessageFilter* filter) {
    return m_filters.Append(filter);
}

bool MessageLoop::AddIdleHandler(IdleHandler* handler) {
    return m_idleHandlers.Append(handler);
}

int MessageLoop::Run() {
    bool idleProcessing = true;
    for (;;) {
        while (idleProcessing && !PeekMessageW(&m_message, NULL, 0, 0, PM_NOREMOVE)) {
            RunIdleHandlers();
            idleProcessing = false;
        }
        const BOOL retrieved = GetMessageW(&m_message, NULL, 0, 0);
        if (retrieved == -1) {
            continue;
        }
        if (!retrieved) {
            return static_cast<int>(static_cast<LONG>(m_message.wParam));
        }
        if (!IsConsumedByFilter(&m_message)) {
            TranslateMessage(&m_message);
            DispatchMessageW(&m_message);
        }
        if (StartsIdlePass(m_message.message)) {
            idleProcessing = true;
        }
    }
}

void MessageLoop::RunIdleHandlers() {
    for (UINT i = 0; i < m_idleHandlers.Count(); ++i) {
        IdleHandler* handler = m_idleHandlers[i];
        if (handler) {
            handler->OnIdle();
        }
    }
}

// The filter added last is asked first.
bool MessageLoop::IsConsumedByFilter(MSG* message) {
    for (UINT i = m_filters.Count(); i > 0; --i) {
        MessageFilter* filter = m_filters[i - 1];
        if (filter && filter->FilterMessage(message)) {
            return true;
        }
    }
    return false;
}

// These come in streams while nothing changes for the user: idling after each would only
// repeat the last pass.
bool MessageLoop::StartsIdlePass(UINT message) {
    return message != WM_PAINT && message != kSystemTimerMessage && message != WM_MOUSEMOVE;
}
