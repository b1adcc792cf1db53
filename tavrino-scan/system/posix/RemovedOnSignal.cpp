#include "system/RemovedOnSignal.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <new>
#include <unistd.h>

namespace scan {
namespace {

// Every signal that can be caught and whose default ends the process. Those of a fault
// (SIGSEGV, SIGABRT, ...) too, unless a handler of the process's own (a sanitizer's) has them.
const int kNamedSignals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT,
                             SIGBUS,  SIGFPE,  SIGUSR1,   SIGSEGV, SIGUSR2, SIGPIPE,
                             SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU, SIGXFSZ, SIGVTALRM,
                             SIGPROF, SIGPOLL, SIGPWR,    SIGSYS};

sigset_t EndingSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kNamedSignals) {
        sigaddset(&set, signal);
    }
    // Real-time signals end the process too.
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
        sigaddset(&set, signal);
    }
    return set;
}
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

// Once, at the first path; a signal the tool was started to ignore stays ignored, and one that
// the process already handles stays its handler's.
void InstallHandlers() {
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    struct sigaction action = {};
    action.sa_handler = RemoveAndEnd;
    action.sa_mask = EndingSignals();
    for (int signal = 1; signal < NSIG; ++signal) {
        struct sigaction old;
        if (sigismember(&action.sa_mask, signal) == 1 && ::sigaction(signal, nullptr, &old) == 0 &&
            !(old.sa_flags & SA_SIGINFO) && old.sa_handler == SIG_DFL) {
            ::sigaction(signal, &action, nullptr);
        }
    }
}

// The signals wait while a slot changes.
class SignalsHeld {
public:
    SignalsHeld() {
        const sigset_t set = EndingSignals();
        ::sigprocmask(SIG_BLOCK, &set, &old_);
    }
    ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &old_, nullptr); }

private:
    sigset_t old_;
};

int gDeferrals = 0;
sigset_t gBeforeDeferrals;

} // namespace

SignalsDeferred::SignalsDeferred() {
    if (gDeferrals++ == 0) {
        const sigset_t set = EndingSignals();
        ::sigprocmask(SIG_BLOCK, &set, &gBeforeDeferrals);
    }
}

SignalsDeferred::~SignalsDeferred() {
    if (--gDeferrals == 0) {
        ::sigprocmask(SIG_SETMASK, &gBeforeDeferrals, nullptr);
    }
}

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
