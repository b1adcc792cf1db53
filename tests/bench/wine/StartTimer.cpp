// Times one start of a program, from its launch until its window is shown with the table
// filled, then closes the window with IDOK and waits for the program to end.
//   tavrino-start-timer TITLE ROWS COMMAND_LINE
// Prints the milliseconds. The window is the top-level one titled TITLE; its table is the
// list control 1000, filled when it holds ROWS rows.

#include "Console.h"

#include <windows.h>

#include <commctrl.h>

#include <cwchar>
#include <string>

namespace {

constexpr int kListId = 1000;
constexpr double kGiveUpMilliseconds = 30000;

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return (to.QuadPart - from.QuadPart) * 1000.0 / frequency.QuadPart;
}

// The window once it is shown with its table filled, or null.
HWND ShownWithTable(const wchar_t* title, LRESULT rows) {
    HWND window = FindWindowW(nullptr, title);
    if (window == nullptr || !IsWindowVisible(window)) {
        return nullptr;
    }
    HWND list = GetDlgItem(window, kListId);
    if (list == nullptr || SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) != rows) {
        return nullptr;
    }
    return window;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) {
        e2e::PrintErrorLine(L"usage: tavrino-start-timer TITLE ROWS COMMAND_LINE");
        return 2;
    }
    const wchar_t* title = argv[1];
    const LRESULT rows = std::wcstol(argv[2], nullptr, 10);
    std::wstring commandLine = argv[3];
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    LARGE_INTEGER launched;
    QueryPerformanceCounter(&launched);
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        e2e::PrintErrorLine(L"cannot start " + commandLine);
        return 1;
    }
    CloseHandle(process.hThread);
    HWND window = nullptr;
    LARGE_INTEGER now = launched;
    while (window == nullptr && Milliseconds(launched, now) < kGiveUpMilliseconds) {
        window = ShownWithTable(title, rows);
        QueryPerformanceCounter(&now);
        if (window == nullptr) {
            Sleep(1);
        }
    }
    if (window != nullptr) {
        e2e::PrintLine(std::to_wstring(Milliseconds(launched, now)));
        PostMessageW(window, WM_COMMAND, IDOK, 0);
    } else {
        e2e::PrintErrorLine(L"no window \"" + std::wstring(title) + L"\" with its table");
        TerminateProcess(process.hProcess, 1);
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hProcess);
    return window != nullptr ? 0 : 1;
}
