/*
 * Orders the start and end of the process. The module handle is stored first and the
 * single-instance check follows; COM, the controls and the loop registry are set up after it, and
 * the registry and COM are closed once the main window's run has returned.
 */
#include "app/Application.h"
#include "app/ProgramModule.h"
#include "app/RunApplication.h"
#include "app/SingleInstance.h"

#include <aygshell.h>
#include <commctrl.h>
#include <objbase.h>

namespace {

void InitialisePlatform() {
    CoInitializeEx(NULL, COINIT_MULTITHREADED);
    INITCOMMONCONTROLSEX controls;
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_DATE_CLASSES;
    InitCommonControlsEx(&controls);
    SHInitExtraControls();
}

} // namespace

// A second start, or a start that cannot make its mutex, ends before anything is set up.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR commandLine, int showCommand) {
    SetProgramModule(instance);
    const HRESULT running = ActivateRunningInstance(instance, commandLine);
    // S_FALSE is a success code that FAILED lets through, so it needs its own test; the process
    // then exits with 1.
    if (FAILED(running) || running == S_FALSE) {
        return running;
    }
    InitialisePlatform();
    TheApplication().Init();
    const int code = RunApplication(commandLine, showCommand);
    TheApplication().Term();
    CoUninitialize();
    return code;
}
