// tavrino-scan.exe's entry: Windows gives the command line in UTF-16, whatever the code page.

#include "ScanCommand.h"
#include "engine/WideText.h"
#include "output/StandardOutput.h"
#include "system/CommandLineConventions.h"
#include "system/windows/ConsoleOutput.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <iostream>
#include <new>
#include <windows.h>

namespace {

// Past the streams, which may be what could not get the memory.
void TellOutOfMemory() {
    static const char kMessage[] = "tavrino-scan: out of memory\n";
    DWORD told = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), kMessage, sizeof kMessage - 1, &told, nullptr);
}

// So little memory that the first allocations fail may leave none to throw with.
void OutOfMemoryAtStart() {
    TellOutOfMemory();
    ExitProcess(scan::kFailed);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    std::set_new_handler(OutOfMemoryAtStart);
    // The bytes as they are, CR LF and UTF-16 included: no line ends of the C runtime's.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // The C runtime leaves a device (NUL, a serial port) unbuffered, a write a piece.
    setvbuf(stdout, nullptr, _IOFBF, 64 * 1024);
    scan::StandardOutputBuffer standardOutput;
    const std::unique_ptr<std::streambuf> consoleOutput = scan::ConsoleOutput(STD_OUTPUT_HANDLE);
    const std::unique_ptr<std::streambuf> consoleErrors = scan::ConsoleOutput(STD_ERROR_HANDLE);
    std::ostream out(consoleOutput ? consoleOutput.get() : &standardOutput);
    std::ostream err(consoleErrors ? consoleErrors.get() : std::cerr.rdbuf());
    err.tie(&out);
    int status = scan::kFailed;
    try {
        std::vector<std::string> arguments;
        for (int i = 1; i < argc; ++i) {
            arguments.push_back(engine::Utf8FromWide(argv[i]));
        }
        std::set_new_handler(nullptr);
        // In a console JSON and CSV escape what it would act on.
        status =
            scan::RunScanCommand(arguments, out, err, scan::StandardInputIsTerminal(),
                                 consoleOutput ? scan::Reader::kTerminal : scan::Reader::kProgram);
    } catch (const std::bad_alloc&) {
        // As when a file cannot be loaded, whatever part of the run needed the memory.
        out.flush();
        err.flush();
        TellOutOfMemory();
    }
    err.flush();
    return status;
}
