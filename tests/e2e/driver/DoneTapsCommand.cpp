// done-taps: starts a program again and again, and closes each start as a user does: its
// window opens under the pointer, left where the user last tapped, and Done on its menu bar
// is tapped as soon as the window shows it; then the wait for its end.

#include "Arguments.h"
#include "Commands.h"
#include "Console.h"
#include "DoneKey.h"
#include "Format.h"

#include <windows.h>

#include <optional>

namespace driver {

namespace {

constexpr DWORD kShowGiveUpMilliseconds = 30000;
// A tap ends the program in some tens of milliseconds; a loaded machine may take seconds.
constexpr DWORD kEndGiveUpMilliseconds = 5000;

struct Start {
    HANDLE process = nullptr;
    DWORD id = 0;
};

std::optional<Start> StartProgram(std::wstring commandLine) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION created = {};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &created)) {
        return std::nullopt;
    }
    CloseHandle(created.hThread);
    return Start{created.hProcess, created.dwProcessId};
}

// The window of that process with this title, once its Done key shows; false if it never
// does or the process ends first.
bool WaitForDoneKey(const std::wstring& title, const Start& start, POINT& point) {
    const DWORD began = GetTickCount();
    while (GetTickCount() - began < kShowGiveUpMilliseconds) {
        HWND window = FindWindowW(nullptr, title.c_str());
        DWORD owner = 0;
        if (window != nullptr) {
            GetWindowThreadProcessId(window, &owner);
        }
        if (owner == start.id && IsWindowVisible(window) && e2e::DonePoint(window, point)) {
            return true;
        }
        if (WaitForSingleObject(start.process, 1) == WAIT_OBJECT_0) {
            return false;
        }
    }
    return false;
}

// Where the user's last tap was, which a start's window opens under: the middle of the
// screen.
void PointAtMiddle() {
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2);
}

// What became of one start, as a line: its exit code, or why it has none.
std::wstring TapDoneOnce(const std::wstring& title, const std::wstring& commandLine) {
    PointAtMiddle();
    const auto start = StartProgram(commandLine);
    if (!start) {
        return L"cannot start, error " + std::to_wstring(GetLastError());
    }
    std::wstring outcome;
    POINT point;
    if (!WaitForDoneKey(title, *start, point)) {
        outcome = L"no Done key shown";
    } else if (!e2e::Tap(point)) {
        outcome = L"the tap could not be sent";
    } else if (WaitForSingleObject(start->process, kEndGiveUpMilliseconds) != WAIT_OBJECT_0) {
        outcome = L"not ended after the tap";
    }
    DWORD code = 0;
    if (!outcome.empty()) {
        TerminateProcess(start->process, 1);
        WaitForSingleObject(start->process, INFINITE);
    } else if (GetExitCodeProcess(start->process, &code)) {
        outcome = L"exit " + e2e::Hex32(code) + L" " + std::to_wstring(code);
    } else {
        outcome = L"no exit code, error " + std::to_wstring(GetLastError());
    }
    CloseHandle(start->process);
    return outcome;
}

} // namespace

// TITLE COUNT COMMAND_LINE: prints a line per start, "exit 0x00000001 1" or what went wrong.
int DoneTaps(const Arguments& arguments) {
    const auto count = ParseNumber(arguments[1]);
    if (!count || *count == 0) {
        return kBadArguments;
    }
    for (unsigned long run = 0; run < *count; ++run) {
        e2e::PrintLine(TapDoneOnce(arguments[0], arguments[2]));
    }
    return kDone;
}

} // namespace driver
