/*
 * Calls a condition repeatedly until it holds or time runs out; even a timeout of 0 checks once.
 */
#include "Polling.h"

namespace driver {

namespace {

constexpr DWORD kPollMilliseconds = 50;

} // namespace

bool PollUntil(DWORD timeout, const std::function<bool()>& done) {
    const DWORD start = GetTickCount();
    for (;;) {
        if (done()) {
            return true;
        }
        // Unsigned subtraction gives the elapsed time even when the tick count wraps to 0.
        if (GetTickCount() - start >= timeout) {
            return false;
        }
        Sleep(kPollMilliseconds);
    }
}

} // namespace driver
