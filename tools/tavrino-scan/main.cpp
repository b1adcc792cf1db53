#include "ScanCommand.h"

#include <iostream>
#include <new>
#include <unistd.h>

namespace {

// Past the streams, which may be what could not get the memory.
void TellOutOfMemory() {
    static const char kMessage[] = "tavrino-scan: out of memory\n";
    const ssize_t told = ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    static_cast<void>(told);
}

// So little memory that the first allocations fail may leave none to throw with.
void OutOfMemoryAtStart() {
    TellOutOfMemory();
    ::_exit(scan::kFailed);
}

} // namespace

int main(int argc, char** argv) {
    // Nothing here writes through C's stdio: the streams keep buffers of their own, which
    // costs a port's line a copy instead of a call each piece. cerr flushes cout first.
    std::set_new_handler(OutOfMemoryAtStart);
    std::ios_base::sync_with_stdio(false);
    std::set_new_handler(nullptr);
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        return scan::RunScanCommand(arguments, std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        // As when a file cannot be loaded, whatever part of the run needed the memory.
        std::cout.flush();
        TellOutOfMemory();
        return scan::kFailed;
    }
}
