#include "ScanCommand.h"
#include "output/StandardOutput.h"
#include "system/CommandLineConventions.h"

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
    std::set_new_handler(OutOfMemoryAtStart);
    scan::StandardOutputBuffer standardOutput;
    std::ostream out(&standardOutput);
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        std::set_new_handler(nullptr);
        // On a terminal JSON and CSV escape what it would act on, as ls escapes names there.
        const scan::Reader reader =
            ::isatty(STDOUT_FILENO) ? scan::Reader::kTerminal : scan::Reader::kProgram;
        return scan::RunScanCommand(arguments, out, std::cerr, scan::StandardInputIsTerminal(),
                                    reader);
    } catch (const std::bad_alloc&) {
        // As when a file cannot be loaded, whatever part of the run needed the memory.
        out.flush();
        TellOutOfMemory();
        return scan::kFailed;
    }
}
