// The process-wide record through which a window finds the message loop of its thread.
#pragma once

#include "app/GrowableArray.h"
#include "app/MessageLoop.h"

#include <windows.h>

class Application {
public:
    Application();
    ~Application();

    // E_OUTOFMEMORY when the registry's storage cannot be had.
    HRESULT Init();
    void Term();

    // Pairs the loop with the calling thread; false only when the registry cannot grow.
    bool RegisterLoop(MessageLoop* loop);
    // Takes out the calling thread's first pair; false when it has none.
    bool UnregisterLoop();
    // The loop of the thread's first pair, or null.
    MessageLoop* FindLoop(DWORD threadId);

private:
    Application(const Application&);
    Application& operator=(const Application&);

    struct LoopEntry {
        DWORD threadId;
        MessageLoop* loop;
    };

    // Count() when the thread has no pair.
    UINT IndexOf(DWORD threadId) const;

    CRITICAL_SECTION m_lock;
    GrowableArray<LoopEntry> m_loops;
};

// The one record of the process; it exists before the entry function runs.
Application& TheApplication();
