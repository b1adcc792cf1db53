// Sees every message of the thread's loop before it is translated and dispatched.
#pragma once

#include <windows.h>

class MessageFilter {
public:
    virtual ~MessageFilter() {}
    // True: the message is consumed, and the loop neither translates nor dispatches it.
    virtual bool FilterMessage(MSG* message) = 0;
};
