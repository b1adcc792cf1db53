#include "app/RunApplication.h"

#include "app/Application.h"
#include "app/MessageLoop.h"
#include "app/ProgramModule.h"
#include "res/resource.h"
#include "ui/MainDialog.h"

namespace {

// The command line reaches WM_INITDIALOG, where nothing reads it.
HWND CreateMainWindow(MainDialog& dialog, LPWSTR commandLine) {
    HINSTANCE module = ProgramModule();
    HRSRC found = FindResourceW(module, MAKEINTRESOURCE(IDD_MAIN_DIALOG), RT_DIALOG);
    const DLGTEMPLATE* dialogTemplate =
        static_cast<const DLGTEMPLATE*>(LoadResource(module, found));
    return dialog.CreateFromTemplate(module, dialogTemplate, NULL,
                                     reinterpret_cast<LPARAM>(commandLine));
}

} // namespace

// The dialog object outlives its window until the loop has ended: it stays the loop's filter
// and idle handler.
int RunApplication(LPWSTR commandLine, int showCommand) {
    MessageLoop loop;
    TheApplication().RegisterLoop(&loop);
    int result = 0;
    {
        MainDialog dialog;
        HWND window = CreateMainWindow(dialog, commandLine);
        if (window) {
            ShowWindow(window, showCommand);
            result = loop.Run();
        }
        TheApplication().UnregisterLoop();
    }
    return result;
}
