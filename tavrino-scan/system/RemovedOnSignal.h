// Files the tool makes for a while (the copy of standard input, an export before it is whole)
// go again when a signal ends the tool before it removes them itself.
#pragma once

#include <string>

namespace scan {

// Removes the path, a file or an empty folder, when a signal ends the tool while it is held:
// any that can be caught and whose default is to end it (on Windows Ctrl+C, Ctrl+Break or the
// console's close). The signal then ends the tool as it would have.
class RemovedOnSignal {
public:
    explicit RemovedOnSignal(const std::string& path);
    // No longer removed on a signal; the holder removes it or keeps it.
    ~RemovedOnSignal();
    RemovedOnSignal(const RemovedOnSignal&) = delete;
    RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;

private:
    int slot_;
};

// While one is held, the signals that RemovedOnSignal answers wait (on Windows, where the
// files are made to go when the tool ends, nothing waits): a file made and then handed to a
// RemovedOnSignal under it is never left by a signal that comes between the two.
class SignalsDeferred {
public:
    SignalsDeferred();
    ~SignalsDeferred();
    SignalsDeferred(const SignalsDeferred&) = delete;
    SignalsDeferred& operator=(const SignalsDeferred&) = delete;
};

} // namespace scan
