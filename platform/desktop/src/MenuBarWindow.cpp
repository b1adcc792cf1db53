#include "MenuBarWindow.h"

#include "FollowOwner.h"
#include "InputPanel.h"
#include "MenuBarLayout.h"
#include "ShellButton.h"
#include "ShellGeometry.h"
#include "WindowClass.h"

namespace shell {

namespace {

struct BarState {
    HWND inputPanelButton = nullptr;
    HBRUSH background = nullptr; // the bar's own, or null for the system's button face
};

// Every bar gets its state right after it is made; until then it is the plain default.
BarState& State(HWND bar) {
    static BarState none;
    BarState* state = reinterpret_cast<BarState*>(GetWindowLongPtrW(bar, GWLP_USERDATA));
    return state != nullptr ? *state : none;
}

// Nothing of the bar is used after the command has gone: the owner may destroy itself,
// and the bar with it.
void OnCommand(HWND bar, WPARAM wParam, LPARAM lParam) {
    if (reinterpret_cast<HWND>(lParam) == State(bar).inputPanelButton) {
        ShowInputPanel(!InputPanelShown());
        return;
    }
    SendMessageW(GetWindow(bar, GW_OWNER), WM_COMMAND, MAKEWPARAM(LOWORD(wParam), 0),
                 reinterpret_cast<LPARAM>(bar));
}

HBRUSH Background(HWND bar) {
    HBRUSH own = State(bar).background;
    return own != nullptr ? own : GetSysColorBrush(COLOR_BTNFACE);
}

// Flat, with a line along the top that parts it from the dialog above.
void EraseBackground(HWND bar, HDC dc) {
    RECT client;
    GetClientRect(bar, &client);
    FillRect(dc, &client, Background(bar));
    RECT line = client;
    line.bottom = line.top + Scaled(1);
    FillRect(dc, &line, GetSysColorBrush(COLOR_BTNSHADOW));
}

LRESULT CALLBACK BarProcedure(HWND bar, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCDESTROY: {
        BarState* state = reinterpret_cast<BarState*>(GetWindowLongPtrW(bar, GWLP_USERDATA));
        SetWindowLongPtrW(bar, GWLP_USERDATA, 0);
        if (state != nullptr && state->background != nullptr) {
            DeleteObject(state->background);
        }
        delete state;
        break;
    }
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_ERASEBKGND:
        EraseBackground(bar, reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_CTLCOLORBTN:
        return reinterpret_cast<LRESULT>(Background(bar));
    case WM_COMMAND:
        OnCommand(bar, wParam, lParam);
        return 0;
    }
    return DefWindowProcW(bar, message, wParam, lParam);
}

RECT MenuBarPlace(HWND) {
    return MenuBarRect();
}

// The soft keys' labels: the first at the bar's left end, the last at its right end.
ButtonFace LabelFace(std::size_t index, std::size_t count) {
    if (index == 0) {
        return ButtonFace::kLabelAtLeft;
    }
    return index + 1 == count ? ButtonFace::kLabelAtRight : ButtonFace::kLabel;
}

void AddButtons(HWND bar, const std::vector<BarButton>& buttons, bool inputPanelButton) {
    RECT below;
    GetClientRect(bar, &below);
    below.top += Scaled(1); // the line along the top
    const MenuBarLayout layout = LayOutMenuBar(below, buttons.size(), inputPanelButton);
    constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE;
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        const BarButton& button = buttons[index];
        const DWORD style = kStyle | (button.enabled ? 0 : WS_DISABLED);
        CreateShellButton(bar, button.label.c_str(), button.command, style, 0,
                          layout.buttons[index], LabelFace(index, buttons.size()));
    }
    if (inputPanelButton) {
        State(bar).inputPanelButton =
            CreateShellButton(bar, kInputPanelButtonText, 0, kStyle, 0, layout.inputPanelButton,
                              ButtonFace::kKeyboard);
    }
}

} // namespace

HWND CreateMenuBarWindow(HWND owner, const std::vector<BarButton>& buttons,
                         const MenuBarLook& look) {
    RegisterShellClass(kMenuBarClass, BarProcedure);
    const RECT rect = MenuBarRect();
    HWND bar =
        CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, kMenuBarClass, kMenuBarTitle,
                        WS_POPUP | WS_CLIPCHILDREN, rect.left, rect.top, rect.right - rect.left,
                        rect.bottom - rect.top, owner, nullptr, ShellModule(), nullptr);
    if (bar == nullptr) {
        return nullptr;
    }
    BarState* state = new BarState; // freed by the window, on WM_NCDESTROY
    if (look.background) {
        state->background = CreateSolidBrush(*look.background);
    }
    SetWindowLongPtrW(bar, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
    AddButtons(bar, buttons, look.inputPanelButton);
    if (!look.hidden) {
        FollowOwner(bar, MenuBarPlace);
    }
    return bar;
}

} // namespace shell
