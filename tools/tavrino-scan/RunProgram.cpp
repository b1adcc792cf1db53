#include "RunProgram.h"

#include "ScanCommand.h"

#include <cerrno>
#include <cstring>
#include <new>

namespace scan {

int RunProgram(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    int status = kFailed;
    try {
        status = RunScanCommand(arguments, out, err);
    } catch (const std::bad_alloc&) {
        // As when a file cannot be loaded, whatever part of the run needed the memory.
        err << "tavrino-scan: out of memory\n";
    }
    // The reason of a write that failed earlier is still errno's: nothing since failed.
    if (out) {
        errno = 0;
    }
    if (!out.flush()) {
        const int error = errno;
        err << "tavrino-scan: cannot write the output" << (error ? ": " : "")
            << (error ? std::strerror(error) : "") << '\n';
        return kFailed;
    }
    return status;
}

} // namespace scan
