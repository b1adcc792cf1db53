#include "ScanCommand.h"

#include <iostream>
#include <new>

int main(int argc, char** argv) {
    // Nothing here writes through C's stdio: the streams keep buffers of their own, which
    // costs a port's line a copy instead of a call each piece. cerr flushes cout first.
    std::ios_base::sync_with_stdio(false);
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        return scan::RunScanCommand(arguments, std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        // As when a file cannot be loaded, whatever part of the run needed the memory.
        std::cerr << "tavrino-scan: out of memory\n";
        return scan::kFailed;
    }
}
