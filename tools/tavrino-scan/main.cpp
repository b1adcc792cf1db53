#include "ScanCommand.h"
#include "output/StandardOutput.h"

#include <iostream>
#include <new>

int main(int argc, char** argv) {
    scan::StandardOutputBuffer standardOutput;
    std::ostream out(&standardOutput);
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        return scan::RunScanCommand(arguments, out, std::cerr);
    } catch (const std::bad_alloc&) {
        // As when a file cannot be loaded, whatever part of the run needed the memory.
        std::cerr << "tavrino-scan: out of memory\n";
        return scan::kFailed;
    }
}
