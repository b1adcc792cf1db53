// A dialog set up the way the program's dialogs are (SHCreateMenuBar, then SHInitDialog
// with flags 13), for watching the desktop shell stand-in from outside. It prints each
// command and each setting change it receives, with what SipGetInfo then reports, and
// follows the input panel as the program does. Done, Cancel and IDOK end it with their
// command id as the exit code.

#include "Console.h"
#include "ShellSampleIds.h"

#include <aygshell.h>

#include <string>
#include <vector>

namespace {

constexpr wchar_t kTitle[] = L"Shell Sample";

// WS_POPUP | WS_CAPTION | DS_CENTER, no controls, no font; a standard template.
std::vector<WORD> DialogTemplate() {
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
    DLGTEMPLATE header = {};
    header.style = WS_POPUP | WS_CAPTION | DS_CENTER;
    header.cx = 160;
    header.cy = 140;
    CopyMemory(words.data(), &header, sizeof header);
    words.push_back(0); // no menu
    words.push_back(0); // the default dialog class
    words.insert(words.end(), kTitle, kTitle + std::size(kTitle));
    return words;
}

std::wstring RectText(const RECT& rect) {
    return std::to_wstring(rect.left) + L" " + std::to_wstring(rect.top) + L" " +
           std::to_wstring(rect.right) + L" " + std::to_wstring(rect.bottom);
}

// The contract's edges that a person cannot reach: the answers to bad requests.
void ReportRefusals(HWND dialog) {
    SHMENUBARINFO missing = {};
    missing.cbSize = sizeof missing;
    missing.hwndParent = dialog;
    missing.nToolBarId = IDR_MISSING_BAR;
    missing.hInstRes = GetModuleHandleW(nullptr);
    const BOOL made = SHCreateMenuBar(&missing);
    e2e::PrintLine(L"missing definition " + std::to_wstring(made) + L" bar " +
                   (missing.hwndMB == nullptr ? L"none" : L"made"));

    SIPINFO wrongSize = {};
    wrongSize.cbSize = sizeof wrongSize - 1;
    const BOOL read = SipGetInfo(&wrongSize);
    e2e::PrintLine(L"sip info of the wrong size " + std::to_wstring(read) + L" error " +
                   std::to_wstring(GetLastError()));
}

void SetUp(HWND dialog) {
    SHMENUBARINFO bar = {};
    bar.cbSize = sizeof bar;
    bar.hwndParent = dialog;
    bar.nToolBarId = IDR_SAMPLE_BAR;
    bar.hInstRes = GetModuleHandleW(nullptr);
    const BOOL made = SHCreateMenuBar(&bar);
    e2e::PrintLine(L"menu bar " + std::to_wstring(made) + L" " +
                   (bar.hwndMB == nullptr ? L"none" : L"made"));
    ReportRefusals(dialog);

    SHINITDLGINFO init = {};
    init.dwMask = SHIDIM_FLAGS;
    init.hDlg = dialog;
    init.dwFlags = SHIDIF_DONEBUTTON | SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_SIPDOWN;
    e2e::PrintLine(L"init dialog " + std::to_wstring(SHInitDialog(&init)));
}

// As the program does: hidden, down to the panel's bottom; shown, down to the visible desktop's.
void FollowInputPanel(HWND dialog) {
    SIPINFO info = {};
    info.cbSize = sizeof info;
    if (!SipGetInfo(&info)) {
        e2e::PrintLine(L"settingchange 224 no sip info");
        return;
    }
    const bool shown = (info.fdwFlags & SIPF_ON) != 0;
    const RECT& visible = info.rcVisibleDesktop;
    e2e::PrintLine(std::wstring(L"settingchange 224 sip ") + (shown ? L"on" : L"off") +
                   L" visible " + RectText(visible) + L" panel " + RectText(info.rcSipRect));
    const LONG bottom = shown ? visible.bottom : info.rcSipRect.bottom;
    MoveWindow(dialog, visible.left, visible.top, visible.right - visible.left,
               bottom - visible.top, FALSE);
}

std::vector<HWND> OwnedWindows(HWND owner) {
    std::vector<HWND> owned;
    for (HWND window = GetTopWindow(nullptr); window != nullptr;
         window = GetWindow(window, GW_HWNDNEXT)) {
        if (GetWindow(window, GW_OWNER) == owner) {
            owned.push_back(window);
        }
    }
    return owned;
}

std::wstring ClassNames(const std::vector<HWND>& windows) {
    std::wstring names;
    for (HWND window : windows) {
        wchar_t name[64] = {};
        if (IsWindow(window) && GetClassNameW(window, name, 64) > 0) {
            names += (names.empty() ? L"" : L" ") + std::wstring(name);
        }
    }
    return names.empty() ? L"none" : names;
}

// What the dialog owned goes away with it.
void Close(HWND dialog, WORD id) {
    const std::vector<HWND> owned = OwnedWindows(dialog);
    e2e::PrintLine(L"owned before close: " + ClassNames(owned));
    DestroyWindow(dialog);
    e2e::PrintLine(L"left after close: " + ClassNames(owned));
    PostQuitMessage(id);
}

void OnCommand(HWND dialog, WPARAM wParam, LPARAM lParam) {
    const WORD id = LOWORD(wParam);
    wchar_t sender[32] = {};
    GetClassNameW(reinterpret_cast<HWND>(lParam), sender, 32);
    e2e::PrintLine(L"command " + std::to_wstring(id) + L" code " + std::to_wstring(HIWORD(wParam)) +
                   L" from " + sender);
    if (id == IDOK || id == ID_SAMPLE_DONE || id == ID_SAMPLE_CANCEL) {
        Close(dialog, id);
    }
}

INT_PTR CALLBACK DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        SetUp(dialog);
        return FALSE;
    case WM_COMMAND:
        OnCommand(dialog, wParam, lParam);
        return TRUE;
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETSIPINFO) {
            FollowInputPanel(dialog);
        } else {
            e2e::PrintLine(L"settingchange " + std::to_wstring(wParam));
        }
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

int wmain() {
    const std::vector<WORD> words = DialogTemplate();
    HWND dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                             reinterpret_cast<const DLGTEMPLATE*>(words.data()),
                                             nullptr, DialogProcedure, 0);
    if (dialog == nullptr) {
        e2e::PrintErrorLine(L"cannot make the dialog, error " + std::to_wstring(GetLastError()));
        return 3;
    }
    ShowWindow(dialog, SW_SHOW);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(dialog, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}
