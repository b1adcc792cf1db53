// tavrino-scan.exe's entry: Windows gives the command line in UTF-16, whatever the code page.

#include "RunProgram.h"
#include "host/WideText.h"
#include "output/StandardOutput.h"
#include "system/windows/ConsoleOutput.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <iostream>
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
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
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(host::Utf8FromWide(argv[i]));
    }
    const int status = scan::RunProgram(arguments, out, err);
    err.flush();
    return status;
}
