// The thread's message loop, registered with the application record as the entry function
// registers it before the main window is made, and taken out again at the end of the scope.
#pragma once

#include "app/MessageLoop.h"

class ThreadLoop {
public:
    ThreadLoop();
    ~ThreadLoop();
    ThreadLoop(const ThreadLoop&) = delete;
    ThreadLoop& operator=(const ThreadLoop&) = delete;

    MessageLoop& Loop() { return m_loop; }

private:
    MessageLoop m_loop;
};
