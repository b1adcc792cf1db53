// Runs once each time the thread's loop finds its queue empty.
#pragma once

class IdleHandler {
public:
    virtual ~IdleHandler() {}
    // The loop ignores the answer.
    virtual bool OnIdle() = 0;
};
