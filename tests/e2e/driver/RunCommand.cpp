// run: starts a program, waits for it and prints its exit code in full. The exit status
// that Wine hands to the Linux shell keeps only the lowest 8 bits.

#include "Commands.h"
#include "Console.h"
#include "Format.h"

#include <windows.h>

namespace driver {

namespace {

// One argument as the C runtime's command-line parser reads it back: quotes around it
// when needed, backslashes doubled only where they precede a quote.
std::wstring QuotedArgument(const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) {
        return argument;
    }
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    quoted += L'"';
    return quoted;
}

std::wstring CommandLine(const Arguments& arguments) {
    std::wstring line;
    for (const std::wstring& argument : arguments) {
        if (!line.empty()) {
            line += L' ';
        }
        line += QuotedArgument(argument);
    }
    return line;
}

} // namespace

// Prints "exit 0x80070057 2147942487": the code in hexadecimal, then unsigned decimal.
int Run(const Arguments& arguments) {
    std::wstring commandLine = CommandLine(arguments);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        e2e::PrintErrorLine(L"cannot start " + commandLine + L", error " +
                            std::to_wstring(GetLastError()));
        return kFailed;
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    const BOOL read = GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hProcess);
    if (!read) {
        e2e::PrintErrorLine(L"cannot read the exit code, error " + std::to_wstring(GetLastError()));
        return kFailed;
    }
    e2e::PrintLine(L"exit " + e2e::Hex32(exitCode) + L" " + std::to_wstring(exitCode));
    return kDone;
}

} // namespace driver
