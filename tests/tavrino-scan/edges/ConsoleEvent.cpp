// console-event.exe EVENT PATTERN PROGRAM [ARGUMENT...]: runs the program on a console of its
// own with this program's standard handles, and once a file matches PATTERN while it runs,
// ends it by EVENT: ctrl-c (sent to every process of the console, this one letting it pass),
// ctrl-break (sent to the program's own process group) or terminate (TerminateProcess). Ends
// with the program's exit code; 3 when the program ended before the file was there, 4 when it
// could not start, 5 when the event could not be sent.
#include <cstdio>
#include <string>
#include <windows.h>

namespace {

BOOL WINAPI LetPass(DWORD) {
    return TRUE;
}

std::wstring Quoted(const wchar_t* argument) {
    return std::wstring(L"\"") + argument + L"\"";
}

bool Matches(const wchar_t* pattern) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(pattern, &found);
    if (search == INVALID_HANDLE_VALUE) {
        return false;
    }
    FindClose(search);
    return true;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 4) {
        std::fputs("usage: console-event.exe ctrl-c|ctrl-break|terminate PATTERN PROGRAM...\n",
                   stderr);
        return 2;
    }
    const std::wstring event = argv[1];
    std::wstring command = Quoted(argv[3]);
    for (int i = 4; i < argc; ++i) {
        command += L" " + Quoted(argv[i]);
    }
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    for (HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) {
        SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    }
    FreeConsole();
    AllocConsole();
    SetConsoleCtrlHandler(LetPass, TRUE);
    PROCESS_INFORMATION process;
    const bool breaks = event == L"ctrl-break";
    if (!CreateProcessW(argv[3], command.data(), nullptr, nullptr, TRUE,
                        breaks ? CREATE_NEW_PROCESS_GROUP : 0, nullptr, nullptr, &startup,
                        &process)) {
        std::fprintf(stderr, "console-event.exe: cannot start the program: %lu\n", GetLastError());
        return 4;
    }
    while (!Matches(argv[2])) {
        if (WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0) {
            std::fputs("console-event.exe: the program ended before the file was there\n", stderr);
            return 3;
        }
    }
    if (event == L"terminate") {
        TerminateProcess(process.hProcess, 9);
    } else if (!GenerateConsoleCtrlEvent(breaks ? CTRL_BREAK_EVENT : CTRL_C_EVENT,
                                         breaks ? process.dwProcessId : 0)) {
        std::fprintf(stderr, "console-event.exe: no console event: %lu\n", GetLastError());
        TerminateProcess(process.hProcess, 1);
        return 5;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    return static_cast<int>(code);
}
