// The calling thread's id: 1 unless a test makes the code run on another "thread".
#include "fake/CallLog.h"
#include "fake/User.h"

#include <windows.h>

namespace {

const DWORD kFirstThreadId = 1;

} // namespace

DWORD GetCurrentThreadId() {
    if (auto answer = fake::Called("GetCurrentThreadId", {})) {
        return static_cast<DWORD>(*answer);
    }
    return kFirstThreadId;
}

namespace fake {

void SetCurrentThreadId(DWORD id) {
    ScriptAnswerAlways("GetCurrentThreadId", id);
}

} // namespace fake
