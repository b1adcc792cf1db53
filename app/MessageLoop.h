// Pumps the messages of one user-interface thread until its quit message, offering them to
// filters first and running idle handlers when the queue runs empty.
#pragma once

#include "app/GrowableArray.h"
#include "app/IdleHandler.h"
#include "app/MessageFilter.h"

#include <windows.h>

class MessageLoop {
public:
    MessageLoop();

    // The loop does not own what it is given, and nothing leaves its lists: each object must
    // live as long as the loop runs. False only when a list cannot grow.
    bool AddFilter(MessageFilter* filter);
    bool AddIdleHandler(IdleHandler* handler);

    // Returns the quit message's wParam.
    int Run();

private:
    MessageLoop(const MessageLoop&);
    MessageLoop& operator=(const MessageLoop&);

    void RunIdleHandlers();
    bool IsConsumedByFilter(MSG* message);
    static bool StartsIdlePass(UINT message);

    GrowableArray<MessageFilter*> m_filters;
    GrowableArray<IdleHandler*> m_idleHandlers;
    MSG m_message;
};
