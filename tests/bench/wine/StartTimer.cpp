// Times one run of a program: from its launch until its window is shown with the table
// filled, and from its closing until the program has ended.
//   tavrino-start-timer TITLE ROWS post|tap COMMAND_LINE
// Prints "START CLOSE" in milliseconds. The window is the top-level one titled TITLE; its
// table is the list control 1000, filled when it holds ROWS rows. post closes it with a
// posted IDOK; tap with a press and release of the mouse on the Done soft key of its menu bar.

#include "Console.h"
#include "DoneKey.h"

#include <windows.h>

#include <commctrl.h>

#include <cwchar>
#include <string>

namespace {

constexpr int kListId = 1000;
constexpr double kGiveUpMilliseconds = 30000;
constexpr DWORD kCloseGiveUpMilliseconds = 20000;

LARGE_INTEGER Now() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now;
}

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

// Closes the window as asked and prints nothing; false when it cannot.
bool Close(HWND window, const wchar_t* how) {
    if (std::wcscmp(how, L"tap") != 0) {
        return PostMessageW(window, WM_COMMAND, IDOK, 0) != FALSE;
    }
    POINT point;
    if (!e2e::DonePoint(window, point)) {
        e2e::PrintErrorLine(L"no menu bar with a Done soft key to tap");
        return false;
    }
    return e2e::Tap(point);
}

HWND WaitShown(const wchar_t* title, LRESULT rows, LARGE_INTEGER launched, LARGE_INTEGER& now) {
    HWND window = nullptr;
    while (window == nullptr && Milliseconds(launched, now) < kGiveUpMilliseconds) {
        window = ShownWithTable(title, rows);
        now = Now();
        if (window == nullptr) {
            Sleep(1);
        }
    }
    if (window == nullptr) {
        e2e::PrintErrorLine(L"no window \"" + std::wstring(title) + L"\" with its table");
    }
    return window;
}

// The milliseconds from the close to the end, or a negative number when it did not end.
double TimeClose(HWND window, const wchar_t* how, HANDLE process) {
    const LARGE_INTEGER closing = Now();
    if (!Close(window, how)) {
        return -1;
    }
    if (WaitForSingleObject(process, kCloseGiveUpMilliseconds) != WAIT_OBJECT_0) {
        e2e::PrintErrorLine(L"the program did not end after its close");
        return -1;
    }
    return Milliseconds(closing, Now());
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 5) {
        e2e::PrintErrorLine(L"usage: tavrino-start-timer TITLE ROWS post|tap COMMAND_LINE");
        return 2;
    }
    const LRESULT rows = std::wcstol(argv[2], nullptr, 10);
    std::wstring commandLine = argv[4];
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    const LARGE_INTEGER launched = Now();
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        e2e::PrintErrorLine(L"cannot start " + commandLine);
        return 1;
    }
    CloseHandle(process.hThread);
    LARGE_INTEGER shown = launched;
    HWND window = WaitShown(argv[1], rows, launched, shown);
    const double close = window != nullptr ? TimeClose(window, argv[3], process.hProcess) : -1;
    if (close >= 0) {
        e2e::PrintLine(std::to_wstring(Milliseconds(launched, shown)) + L" " +
                       std::to_wstring(close));
    } else {
        TerminateProcess(process.hProcess, 1);
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hProcess);
    return close >= 0 ? 0 : 1;
}
