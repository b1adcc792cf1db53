// Test side of the kernel stand-in: the named mutex, the last error, the process's end and
// the module's resources. Reset forgets every script and string.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace fake {

// What one CreateMutexW answers: a new "mutex#N" handle or null, and the last error it leaves.
struct MutexOutcome {
    bool handle;
    DWORD lastError;
};
// The next CreateMutexW calls answer these in turn; after them (and without a script) a call
// makes a new mutex and leaves error 0.
void ScriptCreateMutex(const std::vector<MutexOutcome>& outcomes);

// What ExitProcess throws on the host, where a test must go on after the process "ended".
struct ProcessExit {
    UINT code;
};

// LoadStringW copies this text for the id (as stored: a trailing zero counts).
void SetResourceString(UINT id, const std::u16string& text);

} // namespace fake
