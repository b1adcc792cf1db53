// The system's calls that put an export in place, made to fail for a test: this program's own
// fsync, fclose and rename stand before the C library's, which they call unless a fault is
// set. The tool itself has no hook: what it sees is what a failing disk would give it.
#pragma once

namespace commit_faults {

enum class Call {
    kFsync,
    kCloseOfAFileWritten, // a stream opened for writing: the export, not a file read
    kRename,
};

// While it lives, each such call fails with the error; given a signal, the call raises it
// first, as one that comes while the export is being put in place.
class Fault {
public:
    Fault(Call call, int error, int signal = 0);
    ~Fault();
    Fault(const Fault&) = delete;
    Fault& operator=(const Fault&) = delete;
};

} // namespace commit_faults
