#include "InputPanel.h"

#include "ShellGeometry.h"

#include <sipapi.h>

namespace shell {

namespace {

constexpr wchar_t kPanelClass[] = L"TavrinoInputPanel";
constexpr wchar_t kPanelTitle[] = L"Input Panel";
const wchar_t* const kKeyRows[] = {L"qwertyuiop", L"asdfghjkl", L"zxcvbnm"};

HWND panel = nullptr;

void PaintKeys(HWND window, HDC dc) {
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    const int rows = 4;
    const int keyHeight = (client.bottom - client.top) / rows;
    const int keyWidth = (client.right - client.left) / 10;
    SetBkMode(dc, TRANSPARENT);
    for (int row = 0; row < rows; ++row) {
        const bool spaceRow = row == rows - 1;
        const wchar_t* keys = spaceRow ? L" " : kKeyRows[row];
        const int count = lstrlenW(keys);
        const int width = spaceRow ? keyWidth * 6 : keyWidth;
        int left = (client.right - count * width) / 2;
        for (int key = 0; key < count; ++key, left += width) {
            RECT cap = {left + 1, row * keyHeight + 1, left + width - 1, (row + 1) * keyHeight - 1};
            Rectangle(dc, cap.left, cap.top, cap.right, cap.bottom);
            DrawTextW(dc, keys + key, 1, &cap, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
    }
}

LRESULT CALLBACK PanelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        PaintKeys(window, dc);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_NCDESTROY:
        panel = nullptr;
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND MakePanel() {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = PanelProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = kPanelClass;
    RegisterClassW(&windowClass);
    const RECT place = InputPanelRect();
    return CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kPanelClass,
                           kPanelTitle, WS_POPUP | WS_BORDER, place.left, place.top,
                           place.right - place.left, place.bottom - place.top, nullptr, nullptr,
                           windowClass.hInstance, nullptr);
}

BOOL CALLBACK TellWindow(HWND window, LPARAM) {
    SendMessageW(window, WM_SETTINGCHANGE, SPI_SETSIPINFO, 0);
    return TRUE;
}

// Sent, not posted: each window has followed the panel when the call returns.
void AnnounceChange() {
    EnumThreadWindows(GetCurrentThreadId(), TellWindow, 0);
}

} // namespace

bool InputPanelShown() {
    return panel != nullptr && IsWindowVisible(panel);
}

void ShowInputPanel(bool shown) {
    if (shown == InputPanelShown()) {
        return;
    }
    if (shown && panel == nullptr) {
        panel = MakePanel();
    }
    if (panel != nullptr) {
        ShowWindow(panel, shown ? SW_SHOWNOACTIVATE : SW_HIDE);
    }
    AnnounceChange();
}

void ToggleInputPanel() {
    ShowInputPanel(!InputPanelShown());
}

} // namespace shell

extern "C" BOOL WINAPI SipGetInfo(SIPINFO* info) {
    if (info == nullptr || info->cbSize != sizeof(SIPINFO)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const bool shown = shell::InputPanelShown();
    info->fdwFlags = shown ? SIPF_ON : SIPF_OFF;
    info->rcVisibleDesktop = shell::VisibleDesktop(shown);
    info->rcSipRect = shell::InputPanelRect();
    info->dwImDataSize = 0;
    info->pvImData = nullptr;
    return TRUE;
}
