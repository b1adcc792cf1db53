// Starting the program as the platform does, on the stand-in: the process's state fresh, the
// main window's creation and closing scripted, and what the user saw of its table.
#pragma once

#include "support/CallSequence.h"

#include <windows.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The entry function: on the host an ordinary function.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int showCommand);

// The program's module, as the platform hands it to the entry function.
HINSTANCE ProgramInstance();

// The window the platform makes from the main template: hwnd#1.
HWND MainWindow();
// The next dialog creation makes the main window, through the procedure it is given, and the
// queue then brings the message that closes it.
void ScriptMainWindowClosedBy(UINT message, WPARAM wParam);

// Call sequences put together from their parts.
using Calls = std::vector<std::string>;
Calls Join(std::initializer_list<Calls> parts);

// (port, description) of each row the main window's list control was given, in order.
using TableRows = std::vector<std::pair<std::string, std::string>>;
TableRows TableRowsShown();

// How a start ended: the entry function returned, or the process ended in ExitProcess.
struct StartEnd {
    std::optional<int> returned;
    std::optional<UINT> exitedWith;
};

// Each test, and each row of a table, starts as a process does: the stand-ins fresh and
// string 128 holding the name "Tavrino".
class ProgramStartTest : public StandInTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void FreshProcess();
    // The name buffer keeps what the last LoadStringW left in it; a process starts with it
    // empty. Leaves the stand-ins fresh and string 128 missing.
    void FreshProcessWithoutName();
    // After ExitProcess, Term stands in for the system, which frees the loop registry with the
    // process.
    StartEnd Start(LPWSTR commandLine, int showCommand = SW_SHOW);
};
