#include "DeviceCalls.h"

#include "engine/Utf.h"
#include "fake/CallLog.h"
#include "fake/Shell.h"
#include "fake/User.h"
#include "support/DeviceSize.h"

#include <aygshell.h>
#include <sipapi.h>

Calls ModelessClose(int code) {
    return {"DestroyWindow(hwnd#1)", "PostQuitMessage(" + fake::Dec(code) + ")"};
}

Calls ModalClose(int code) {
    return {"EndDialog(hwnd#1, " + fake::Dec(code) + ")"};
}

void ShowInputPanel() {
    fake::SetInputPanel(SIPF_ON, {0, 26, 240, 214}, {0, 214, 240, 294});
}

// The height comes from the visible area that ShowInputPanel sets: 214 - 26 = 188, so the dialog
// ends exactly where the panel begins.
Calls FollowsShownInputPanel() {
    return {"SipGetInfo({cbSize " + fake::Dec(DeviceSize<SIPINFO>(48)) + "})",
            "MoveWindow(hwnd#1, 0, 26, 240, 188, 0)"};
}

MessageCase FollowingTheInputPanel() {
    MessageCase row = Stored("WM_SETTINGCHANGE 224", WM_SETTINGCHANGE, SPI_SETSIPINFO, 0,
                             FollowsShownInputPanel(), 1);
    row.arrange = ShowInputPanel;
    return row;
}

MessageCase StaticColouring(int id) {
    const std::string what = "WM_CTLCOLORSTATIC, control " + fake::Hex(id);
    // Both kinds of row expect the id to be looked up first; only 0xFFFE goes on to set the
    // background mode and answer with a brush handle.
    MessageCase row = id == 0xFFFE
                          ? Direct(what, WM_CTLCOLORSTATIC, 0x5000, 7,
                                   {"GetDlgCtrlID(hwnd#7)", "SetBkMode(0x5000, 1)",
                                    "GetSysColorBrush(0x40000018)"},
                                   "syscolor-brush#0x40000018")
                          : Unhandled(what, WM_CTLCOLORSTATIC, 0x5000, 7, {"GetDlgCtrlID(hwnd#7)"});
    row.arrange = [id] { fake::SetControlId(fake::Window(7), id); };
    return row;
}

Calls ShellSetUp() {
    return {"SHInitDialog({mask 0x1, dlg hwnd#1, flags 0xd})"};
}

std::string FreshActivateInfo() {
    return "{cbSize " + fake::Dec(DeviceSize<SHACTIVATEINFO>(12)) +
           ", lastFocus null, sipUp 0, sipOnDeactivation 0, active 0}";
}

Calls TitleStripPainted(const std::string& caption, int height) {
    const std::string h = fake::Dec(height);
    const std::string length = fake::Dec(static_cast<int>(engine::FromUtf8(caption).size()));
    return {
        "BeginPaint(hwnd#1)",
        "GetStockObject(13)",
        "GetObjectW(stock#13, 92)",
        "CreateFontIndirectW({height 16, weight 700, face \"System\"})",
        "SelectObject(dc#1, font#1)",
        "GetSysColor(0x4000000d)",
        "SetTextColor(dc#1, 0xd0d0d)",
        "GetWindowTextW(hwnd#1, 48)",
        "GetDeviceCaps(dc#1, 8)",
        "GetSysColorBrush(0x40000014)",
        "FillRect(dc#1, {0, 0, 240, " + h + "}, syscolor-brush#0x40000014)",
        "DrawTextW(dc#1, \"" + caption + "\", " + length + ", {8, 0, 240, " + h + "}, 0x24)",
        "SelectObject(dc#1, prior#1)",
        "GetStockObject(7)",
        "SelectObject(dc#1, stock#7)",
        "Polyline(dc#1, [(0," + h + ") (240," + h + ")], 2)",
        "SelectObject(dc#1, prior#3)",
        "DeleteObject(font#1)",
        "EndPaint(hwnd#1, dc#1)",
    };
}

void ArrangeThreeControls() {
    fake::SetChildren(fake::Window(1), {fake::Window(11), fake::Window(12), fake::Window(13)});
    // With the client origin at (0, 26), the first control's screen rectangle {8, 34, 40, 66}
    // becomes {8, 8, 40, 40} in client coordinates, as ThreeControlsMovedDownBy expects.
    fake::SetClientOrigin(fake::Window(1), {0, 26});
    fake::SetWindowRect(fake::Window(11), {8, 34, 40, 66});
    fake::SetWindowRect(fake::Window(12), {48, 34, 232, 50});
    fake::SetWindowRect(fake::Window(13), {8, 74, 232, 90});
}

// Only the top edge changes; width and height come from the mapped rectangle. For height 24, the
// second control goes from top 8 to 32 and keeps 232 - 48 = 184 by 24 - 8 = 16. The walk ends when
// the next window is null.
Calls ThreeControlsMovedDownBy(int height) {
    const auto down = [height](int top) { return fake::Dec(top + height); };
    const std::string h = fake::Dec(height);
    return {
        "GetWindow(hwnd#1, 5)",
        "IsWindow(hwnd#11)",
        "GetWindowRect(hwnd#11, {0, 0, 0, 0})",
        "MapWindowPoints(null, hwnd#1, 2)",
        "OffsetRect({8, 8, 40, 40}, 0, " + h + ")",
        "MoveWindow(hwnd#11, 8, " + down(8) + ", 32, 32, 0)",
        "GetWindow(hwnd#11, 2)",
        "IsWindow(hwnd#12)",
        "GetWindowRect(hwnd#12, {0, 0, 0, 0})",
        "MapWindowPoints(null, hwnd#1, 2)",
        "OffsetRect({48, 8, 232, 24}, 0, " + h + ")",
        "MoveWindow(hwnd#12, 48, " + down(8) + ", 184, 16, 0)",
        "GetWindow(hwnd#12, 2)",
        "IsWindow(hwnd#13)",
        "GetWindowRect(hwnd#13, {0, 0, 0, 0})",
        "MapWindowPoints(null, hwnd#1, 2)",
        "OffsetRect({8, 48, 232, 64}, 0, " + h + ")",
        "MoveWindow(hwnd#13, 8, " + down(48) + ", 224, 16, 0)",
        "GetWindow(hwnd#13, 2)",
        "IsWindow(null)",
    };
}
