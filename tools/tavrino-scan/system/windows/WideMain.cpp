// tavrino-scan.exe's entry: Windows gives the command line in UTF-16, whatever the code page.

#include "RunProgram.h"
#include "host/WideText.h"
#include "system/windows/SystemOutput.h"

#include <ostream>
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
    const std::unique_ptr<std::streambuf> output = scan::SystemOutput(STD_OUTPUT_HANDLE);
    const std::unique_ptr<std::streambuf> errors = scan::SystemOutput(STD_ERROR_HANDLE);
    std::ostream out(output.get());
    std::ostream err(errors.get());
    err.tie(&out);
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(host::Utf8FromWide(argv[i]));
    }
    const int status = scan::RunProgram(arguments, out, err);
    err.flush();
    return status;
}
