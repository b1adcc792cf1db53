#include "system/RemovedOnSignal.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <new>
#include <unistd.h>

namespace scan {
namespace {

const int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};
// A folder and the file in it, or the export's temporary file.
const int kSlots = 4;

// Copies made before the slot is filled, so that the handler reads no string being changed.
char* volatile gPaths[kSlots];

void RemoveAndEnd(int signal) {
    // Files first, then the folders they were in.
    for (const char* path : gPaths) {
        if (path) {
            ::unlink(path);
        }
    }
    for (const char* path : gPaths) {
        if (path) {
            ::rmdir(path);
        }
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Once, at the first path; a signal the tool was started to ignore stays ignored.
void InstallHandlers() {
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    for (const int signal : kSignals) {
        struct sigaction old;
        if (::sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action = {};
        action.sa_handler = RemoveAndEnd;
        sigemptyset(&action.sa_mask);
        for (const int blocked : kSignals) {
            sigaddset(&action.sa_mask, blocked);
        }
        ::sigaction(signal, &action, nullptr);
    }
}

// The signals wait while a slot changes.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t set;
        sigemptyset(&set);
        for (const int signal : kSignals) {
            sigaddset(&set, signal);
        }
        ::sigprocmask(SIG_BLOCK, &set, &old_);
    }
    ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &old_, nullptr); }

private:
    sigset_t old_;
};

} // namespace

RemovedOnSignal::RemovedOnSignal(const std::string& path) : slot_(-1) {
    char* copy = ::strdup(path.c_str());
    if (!copy) {
        throw std::bad_alloc();
    }
    const SignalsHeld held;
    InstallHandlers();
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!gPaths[slot]) {
            gPaths[slot] = copy;
            slot_ = slot;
            return;
        }
    }
    std::free(copy);
}

RemovedOnSignal::~RemovedOnSignal() {
    if (slot_ < 0) {
        return;
    }
    char* path = nullptr;
    {
        const SignalsHeld held;
        path = gPaths[slot_];
        gPaths[slot_] = nullptr;
    }
    std::free(path);
}

} // namespace scan
