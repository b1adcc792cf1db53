/*
 * Keeps a process-wide list pairing thread ids with message loops, guarded by one critical
 * section. Registering and unregistering act for the calling thread, while a lookup takes a thread
 * id from its caller. Both searches go through IndexOf, which takes no lock itself and relies on
 * its caller holding it.
 */
#include "app/Application.h"

#include "app/CriticalSectionLock.h"

namespace {

const UINT kFirstLoopCapacity = 4;

Application theApplication;

} // namespace

Application& TheApplication() {
    return theApplication;
}

Application::Application() {
    InitializeCriticalSection(&m_lock);
}

Application::~Application() {
    // Release also nulls the array's pointer, so the member's own destructor, which runs after
    // this body, frees nothing twice.
    m_loops.Release();
    DeleteCriticalSection(&m_lock);
}

HRESULT Application::Init() {
    CriticalSectionLock lock(&m_lock);
    return m_loops.Reserve(kFirstLoopCapacity) ? S_OK : E_OUTOFMEMORY;
}

void Application::Term() {
    CriticalSectionLock lock(&m_lock);
    m_loops.Release();
}

bool Application::RegisterLoop(MessageLoop* loop) {
    LoopEntry entry;
    entry.threadId = GetCurrentThreadId();
    entry.loop = loop;
    CriticalSectionLock lock(&m_lock);
    return m_loops.Append(entry);
}

bool Application::UnregisterLoop() {
    const DWORD threadId = GetCurrentThreadId();
    CriticalSectionLock lock(&m_lock);
    const UINT index = IndexOf(threadId);
    if (index == m_loops.Count()) {
        return false;
    }
    m_loops.RemoveAt(index);
    return true;
}

MessageLoop* Application::FindLoop(DWORD threadId) {
    CriticalSectionLock lock(&m_lock);
    const UINT index = IndexOf(threadId);
    return index == m_loops.Count() ? NULL : m_loops[index].loop;
}

// Scans from the front, so the earliest of several pairs for one thread wins. With three pairs and
// no match it returns 3, which equals Count().
UINT Application::IndexOf(DWORD threadId) const {
    UINT index = 0;
    while (index < m_loops.Count() && m_loops[index].threadId != threadId) {
        ++index;
    }
    return index;
}
