// Loads a program file as data and reports what the platform makes of its resources:
// the dialogs it creates from the templates, the strings it loads, the raw data, icons,
// accelerators and version block it reads.

#include "Console.h"
#include "Report.h"

#include <commctrl.h>

#include <string>

namespace probe {

void Line(std::wstring_view text) {
    e2e::PrintLine(text);
}

} // namespace probe

int wmain(int argc, wchar_t** argv) {
    const bool layout = argc == 4 && std::wstring(argv[1]) == L"--layout";
    if (argc != 2 && !layout) {
        e2e::PrintErrorLine(L"usage: tavrino-probe PROGRAM.exe");
        e2e::PrintErrorLine(L"       tavrino-probe --layout PROGRAM.exe DIALOG_ID");
        return 2;
    }
    const std::wstring path = argv[layout ? 2 : 1];
    HMODULE program = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (program == nullptr) {
        e2e::PrintErrorLine(L"cannot load " + path + L" as data, error " +
                            std::to_wstring(GetLastError()));
        return 1;
    }
    // The main dialog's list control is a common control: its class must exist first.
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);

    if (layout) {
        const int status = probe::ReportLayout(program, static_cast<WORD>(_wtoi(argv[3])));
        FreeLibrary(program);
        return status;
    }
    probe::ReportDialogs(program);
    probe::ReportStrings(program);
    probe::ReportRawData(program);
    probe::ReportIcons(program);
    probe::ReportAccelerators(program);
    probe::ReportVersion(path);
    FreeLibrary(program);
    return 0;
}
