// The Pocket PC shell: dialog set-up, menu bars, activation, settings and the input panel,
// recorded field by field. A scripted 0 makes a call fail and leave its record alone.
#include "fake/Shell.h"
#include "fake/CallLog.h"
#include "fake/Gdi.h"
#include "fake/Handles.h"
#include "fake/User.h"

#include <windows.h>

#include <aygshell.h>
#include <sipapi.h>

namespace {

// The number of the window that SHCreateMenuBar reports as the bar unless a test sets another.
const int kDefaultMenuBar = 90;

// What the shell calls answer from. The panel is all zeros until SetInputPanel, and the request is
// all zeros until the first SHCreateMenuBar.
struct ShellState {
    SIPINFO inputPanel = {};
    HWND menuBar = fake::Window(kDefaultMenuBar);
    SHMENUBARINFO lastMenuBarRequest = {};
};

ShellState& TheShell() {
    static ShellState state;
    return state;
}

[[maybe_unused]] const bool kResetRegistered = fake::OnReset([] { TheShell() = ShellState(); });

// A null pointer is accepted and logged as such, while the other structures here are read
// unchecked.
std::string ActivateInfoText(const SHACTIVATEINFO* info) {
    if (!info) {
        return "null";
    }
    return "{cbSize " + fake::Dec(info->cbSize) + ", lastFocus " +
           fake::WindowName(info->hwndLastFocus) + ", sipUp " + fake::Dec(info->fSipUp) +
           ", sipOnDeactivation " + fake::Dec(info->fSipOnDeactivation) + ", active " +
           fake::Dec(info->fActive) + "}";
}

std::string MenuBarText(const SHMENUBARINFO& info) {
    return "{cbSize " + fake::Dec(info.cbSize) + ", parent " + fake::WindowName(info.hwndParent) +
           ", flags " + fake::Hex(info.dwFlags) + ", toolBarId " + fake::Dec(info.nToolBarId) +
           ", instRes " + fake::Pointer(info.hInstRes) + ", bmpId " + fake::Dec(info.nBmpId) +
           ", bmpImages " + fake::Dec(info.cBmpImages) + ", mb " + fake::WindowName(info.hwndMB) +
           ", clrBk " + fake::Hex(info.clrBk) + "}";
}

} // namespace

BOOL SHInitDialog(PSHINITDLGINFO info) {
    fake::Called("SHInitDialog",
                 {"{mask " + fake::Hex(info->dwMask) + ", dlg " + fake::WindowName(info->hDlg) +
                  ", flags " + fake::Hex(info->dwFlags) + "}"});
    return TRUE;
}

BOOL SHCreateMenuBar(SHMENUBARINFO* info) {
    // The arguments are turned into text before the bar is filled in, so the log shows the window
    // field as the caller left it.
    const auto answer = fake::Called("SHCreateMenuBar", {MenuBarText(*info)});
    // Copied before the answer is looked at and before the bar is stored, so LastMenuBarRequest
    // gives the caller's own input, for a call scripted to fail as well.
    TheShell().lastMenuBarRequest = *info;
    // Any scripted answer, even a non-zero one, returns without storing a bar in the caller's
    // structure.
    if (answer) {
        return static_cast<BOOL>(*answer);
    }
    info->hwndMB = TheShell().menuBar;
    return TRUE;
}

BOOL SHHandleWMActivate(HWND window, WPARAM wParam, LPARAM lParam, SHACTIVATEINFO* info,
                        DWORD flags) {
    // The cast turns a negative lParam into its 64-bit pattern, so -1 is logged as
    // 0xffffffffffffffff.
    fake::Called("SHHandleWMActivate", {fake::WindowName(window), fake::Hex(wParam),
                                        fake::Hex(static_cast<std::uint64_t>(lParam)),
                                        ActivateInfoText(info), fake::Hex(flags)});
    return TRUE;
}

BOOL SHHandleWMSettingChange(HWND window, WPARAM wParam, LPARAM lParam, SHACTIVATEINFO* info) {
    fake::Called("SHHandleWMSettingChange",
                 {fake::WindowName(window), fake::Hex(wParam),
                  fake::Hex(static_cast<std::uint64_t>(lParam)), ActivateInfoText(info)});
    return TRUE;
}

BOOL SHInitExtraControls() {
    fake::Called("SHInitExtraControls", {});
    return TRUE;
}

BOOL SipGetInfo(SIPINFO* info) {
    if (auto answer = fake::Called("SipGetInfo", {"{cbSize " + fake::Dec(info->cbSize) + "}"})) {
        return static_cast<BOOL>(*answer);
    }
    // The assignment below overwrites the whole structure, and the stored panel's size field is 0
    // because SetInputPanel does not set it. Saving the caller's size and putting it back keeps it
    // intact.
    const DWORD size = info->cbSize;
    *info = TheShell().inputPanel;
    info->cbSize = size;
    return TRUE;
}

namespace fake {

// Changes only the flags and the two rectangles. SipGetInfo reports them from then on until the
// next change or a Reset.
void SetInputPanel(DWORD flags, const RECT& visibleDesktop, const RECT& panel) {
    SIPINFO& info = TheShell().inputPanel;
    info.fdwFlags = flags;
    info.rcVisibleDesktop = visibleDesktop;
    info.rcSipRect = panel;
}

// Affects later SHCreateMenuBar calls only; a structure already filled in keeps its bar.
void SetMenuBarWindow(HWND bar) {
    TheShell().menuBar = bar;
}

SHMENUBARINFO LastMenuBarRequest() {
    return TheShell().lastMenuBarRequest;
}

} // namespace fake
