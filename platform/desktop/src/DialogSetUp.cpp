// SHInitDialog: the dialog sized to the screen less the menu bar, the input panel put down,
// and a Done button ("ok") over the right end of the dialog's caption that sends IDOK. The
// button is an owned pop-up, so it stays above the dialog and goes away with it; it follows
// the dialog wherever the dialog is moved or shown.
#include "InputPanel.h"
#include "ShellGeometry.h"

#include <aygshell.h>

namespace {

constexpr wchar_t kDoneClass[] = L"TavrinoDoneButton";
constexpr wchar_t kDoneText[] = L"ok";
constexpr wchar_t kFollowerProperty[] = L"TavrinoDoneButton";
// Names the window property that keeps the dialog's previous window procedure; its presence also
// marks a dialog that is already followed.
constexpr wchar_t kOriginalProcedure[] = L"TavrinoDialogProcedure";
constexpr int kDoneWidth = 28;

LRESULT CALLBACK DoneProcedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOUSEACTIVATE:
        // A tap must not take the activation away from the dialog the button belongs to.
        return MA_NOACTIVATE;
    case WM_LBUTTONUP:
        // Takes the form of a button control's click notification, so the dialog handles it like
        // its own OK button. It is posted, not sent, so this procedure has returned before the
        // dialog reacts, perhaps by closing and destroying the button.
        PostMessageW(GetWindow(button, GW_OWNER), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(button));
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(button, &paint);
        RECT client;
        GetClientRect(button, &client);
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(dc, &client, EDGE_RAISED, BF_RECT);
        SetBkMode(dc, TRANSPARENT);
        DrawTextW(dc, kDoneText, -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        EndPaint(button, &paint);
        return 0;
    }
    }
    return DefWindowProcW(button, message, wParam, lParam);
}

// Measures from the dialog's outer frame in screen coordinates, as a pop-up is placed. With
// frame.right 240, a border of 3 and a width of 28, the left edge is 240 - 3 - 28 - 1 = 208. The
// button also takes on the dialog's visibility, so it stays hidden until the dialog is shown.
void PlaceDoneButton(HWND dialog, HWND button) {
    RECT frame;
    GetWindowRect(dialog, &frame);
    const int border = GetSystemMetrics(SM_CYFIXEDFRAME);
    const int height = GetSystemMetrics(SM_CYCAPTION) - 2;
    const int width = shell::Scaled(kDoneWidth);
    SetWindowPos(button, HWND_TOP, frame.right - border - width - 1, frame.top + border + 1, width,
                 height,
                 SWP_NOACTIVATE | (IsWindowVisible(dialog) ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

// Stands in front of the dialog's previous procedure, which handles each message first and whose
// answer is returned unchanged. The button is therefore placed after the dialog has dealt with its
// own move, resize, show or hide.
LRESULT CALLBACK FollowingProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto original = reinterpret_cast<WNDPROC>(GetPropW(dialog, kOriginalProcedure));
    const LRESULT answer = CallWindowProcW(original, dialog, message, wParam, lParam);
    HWND button = static_cast<HWND>(GetPropW(dialog, kFollowerProperty));
    // The property may still hold the handle of a button that has already been destroyed.
    if (message == WM_WINDOWPOSCHANGED && button != nullptr && IsWindow(button)) {
        PlaceDoneButton(dialog, button);
    } else if (message == WM_NCDESTROY) {
        // This is the window's last message: properties have to be removed before the window is
        // gone. The local copy of the previous procedure is still at hand to be put back.
        RemovePropW(dialog, kFollowerProperty);
        RemovePropW(dialog, kOriginalProcedure);
        SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    }
    return answer;
}

void AddDoneButton(HWND dialog) {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = DoneProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = kDoneClass;
    // From the second dialog on, registration fails because the class exists, and the creation
    // below uses the class already there.
    RegisterClassW(&windowClass);
    HWND button =
        CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kDoneClass, kDoneText, WS_POPUP, 0, 0,
                        1, 1, dialog, nullptr, windowClass.hInstance, nullptr);
    // Replacing the procedure a second time would store FollowingProcedure as its own predecessor,
    // and it would then call itself without end.
    if (button == nullptr || GetPropW(dialog, kOriginalProcedure) != nullptr) {
        return;
    }
    // Both properties must be in place before the procedure is replaced, since FollowingProcedure
    // looks up its predecessor from its first message on.
    SetPropW(dialog, kFollowerProperty, button);
    SetPropW(dialog, kOriginalProcedure,
             reinterpret_cast<HANDLE>(GetWindowLongPtrW(dialog, GWLP_WNDPROC)));
    SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FollowingProcedure));
    PlaceDoneButton(dialog, button);
}

} // namespace

extern "C" BOOL WINAPI SHInitDialog(PSHINITDLGINFO info) {
    // Without SHIDIM_FLAGS in the mask the caller has not declared dwFlags valid, so nothing is
    // read from it.
    if (info == nullptr || !(info->dwMask & SHIDIM_FLAGS) || !IsWindow(info->hDlg)) {
        return FALSE;
    }
    if (info->dwFlags & (SHIDIF_SIZEDLG | SHIDIF_SIZEDLGFULLSCREEN)) {
        const RECT screen = shell::VisibleDesktop(false);
        SetWindowPos(info->hDlg, nullptr, screen.left, screen.top, screen.right - screen.left,
                     screen.bottom - screen.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (info->dwFlags & SHIDIF_DONEBUTTON) {
        AddDoneButton(info->hDlg);
    }
    if (info->dwFlags & SHIDIF_SIPDOWN) {
        shell::ShowInputPanel(false);
    }
    return TRUE;
}
