// Waiting for something another process does, by looking again at short intervals.
#pragma once

#include <windows.h>

#include <functional>

namespace driver {

// True as soon as `done` is; false when it is still not after `timeout` milliseconds.
bool PollUntil(DWORD timeout, const std::function<bool()>& done);

} // namespace driver
