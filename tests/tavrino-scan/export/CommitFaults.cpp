#include "CommitFaults.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace commit_faults {
namespace {

struct Set {
    bool on = false;
    Call call = Call::kFsync;
    int error = 0;
    int signal = 0;
};

Set gFault;

// True when the call is to fail: errno is then set, after the signal, if any, was raised.
bool Fails(Call call) {
    if (!gFault.on || gFault.call != call) {
        return false;
    }
    if (gFault.signal != 0) {
        std::raise(gFault.signal);
    }
    errno = gFault.error;
    return true;
}

template <class Function> Function Next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

Fault::Fault(Call call, int error, int signal) {
    gFault = Set{true, call, error, signal};
}

Fault::~Fault() {
    gFault = Set{};
}

} // namespace commit_faults

using commit_faults::Call;

extern "C" int fsync(int descriptor) {
    static const auto next = commit_faults::Next<int (*)(int)>("fsync");
    return commit_faults::Fails(Call::kFsync) ? -1 : next(descriptor);
}

// The stream is closed either way, as a close that fails still closes.
extern "C" int fclose(FILE* stream) {
    static const auto next = commit_faults::Next<int (*)(FILE*)>("fclose");
    const int flags = ::fcntl(::fileno(stream), F_GETFL);
    const bool written = flags >= 0 && (flags & O_ACCMODE) != O_RDONLY;
    const int closed = next(stream);
    if (written && commit_faults::Fails(Call::kCloseOfAFileWritten)) {
        return EOF;
    }
    return closed;
}

extern "C" int rename(const char* from, const char* to) {
    static const auto next = commit_faults::Next<int (*)(const char*, const char*)>("rename");
    return commit_faults::Fails(Call::kRename) ? -1 : next(from, to);
}
