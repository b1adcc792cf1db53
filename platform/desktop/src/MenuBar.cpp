// SHCreateMenuBar: a bar along the bottom of the screen with the buttons of a menu-bar
// definition (RCDATA: menu id, count, then per button image, command, state, style, label,
// tooltip, pop-up) and the input-panel button in the middle. The bar is owned by its parent
// window, so it goes away with it.
#include "InputPanel.h"
#include "ShellGeometry.h"

#include <aygshell.h>

#include <string>
#include <vector>

namespace {

constexpr wchar_t kBarClass[] = L"TavrinoMenuBar";
constexpr wchar_t kBarTitle[] = L"Menu Bar";
constexpr wchar_t kInputPanelButtonText[] = L"SIP";
constexpr int kInputPanelButtonId = 0x7FFF;
constexpr int kInputPanelButtonWidth = 36;
constexpr std::size_t kWordsPerButton = 7;

struct BarButton {
    WORD command;
    std::wstring label;
};

std::wstring LoadLabel(HINSTANCE module, WORD id) {
    wchar_t text[128] = {};
    LoadStringW(module, id, text, 128);
    return text; // the stored zero ends it
}

// False when the definition is missing or shorter than it says.
bool ReadDefinition(HINSTANCE module, UINT id, std::vector<BarButton>& buttons) {
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), reinterpret_cast<LPCWSTR>(RT_RCDATA));
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const WORD* words = loaded ? static_cast<const WORD*>(LockResource(loaded)) : nullptr;
    const std::size_t count = words ? SizeofResource(module, found) / sizeof(WORD) : 0;
    if (count < 2 || count < 2 + words[1] * kWordsPerButton) {
        return false;
    }
    for (std::size_t k = 0; k < words[1]; ++k) {
        const WORD* button = words + 2 + k * kWordsPerButton;
        buttons.push_back(BarButton{button[1], button[4] ? LoadLabel(module, button[4]) : L""});
    }
    return true;
}

// Commands are posted: a command that closes the parent destroys this bar too, which must not
// happen inside the bar's own handling of the click.
LRESULT CALLBACK BarProcedure(HWND bar, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_COMMAND:
        if (HIWORD(wParam) != BN_CLICKED) {
            break;
        }
        if (LOWORD(wParam) == kInputPanelButtonId) {
            shell::ToggleInputPanel();
        } else {
            PostMessageW(GetWindow(bar, GW_OWNER), WM_COMMAND, MAKEWPARAM(LOWORD(wParam), 0), 0);
        }
        return 0;
    }
    return DefWindowProcW(bar, message, wParam, lParam);
}

HWND MakeBarWindow(HWND parent) {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = BarProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kBarClass;
    RegisterClassW(&windowClass);
    const RECT place = shell::MenuBarRect();
    return CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kBarClass, kBarTitle,
                           WS_POPUP | WS_VISIBLE, place.left, place.top, place.right - place.left,
                           place.bottom - place.top, parent, nullptr, windowClass.hInstance,
                           nullptr);
}

void AddButton(HWND bar, int id, const std::wstring& text, int left, int right) {
    RECT client;
    GetClientRect(bar, &client);
    HWND button = CreateWindowExW(0, L"BUTTON", text.c_str(), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                                  left, 0, right - left, client.bottom, bar,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                  GetModuleHandleW(nullptr), nullptr);
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);
}

// As the device's soft keys: the first half of the buttons on the left, the rest on the right,
// the input-panel button between them.
void LayOutButtons(HWND bar, const std::vector<BarButton>& buttons, bool inputPanelButton) {
    const int width = shell::ScreenWidth();
    const int middle = inputPanelButton ? shell::Scaled(kInputPanelButtonWidth) : 0;
    const int leftEnd = (width - middle) / 2;
    const int rightStart = leftEnd + middle;
    const std::size_t leftCount = (buttons.size() + 1) / 2;
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        const bool onLeft = k < leftCount;
        const int start = onLeft ? 0 : rightStart;
        const int span = onLeft ? leftEnd : width - rightStart;
        const std::size_t slots = onLeft ? leftCount : buttons.size() - leftCount;
        const std::size_t slot = onLeft ? k : k - leftCount;
        AddButton(bar, buttons[k].command, buttons[k].label,
                  start + static_cast<int>(span * slot / slots),
                  start + static_cast<int>(span * (slot + 1) / slots));
    }
    if (inputPanelButton) {
        AddButton(bar, kInputPanelButtonId, kInputPanelButtonText, leftEnd, rightStart);
    }
}

} // namespace

extern "C" BOOL WINAPI SHCreateMenuBar(SHMENUBARINFO* info) {
    if (info == nullptr || info->cbSize != sizeof(SHMENUBARINFO)) {
        return FALSE;
    }
    std::vector<BarButton> buttons;
    if (!(info->dwFlags & SHCMBF_EMPTYBAR) &&
        !ReadDefinition(info->hInstRes, info->nToolBarId, buttons)) {
        return FALSE;
    }
    HWND bar = MakeBarWindow(info->hwndParent);
    if (bar == nullptr) {
        return FALSE;
    }
    LayOutButtons(bar, buttons, !(info->dwFlags & SHCMBF_HIDESIPBUTTON));
    info->hwndMB = bar;
    return TRUE;
}
