// SHCreateMenuBar: a bar from a menu-bar definition of the caller's module, or an empty
// one. Menu resources in place of a definition (SHCMBF_HMENU) are not simulated.

#include "MenuBarWindow.h"

#include <aygshell.h>

static_assert(sizeof(SHMENUBARINFO) == 36);

namespace {

BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

} // namespace

extern "C" BOOL WINAPI SHCreateMenuBar(SHMENUBARINFO* pmbi) {
    if (pmbi == nullptr || pmbi->cbSize != sizeof(SHMENUBARINFO) || !IsWindow(pmbi->hwndParent)) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    if (pmbi->dwFlags & SHCMBF_HMENU) {
        return Fail(ERROR_NOT_SUPPORTED);
    }
    std::vector<shell::BarButton> buttons;
    if (!(pmbi->dwFlags & SHCMBF_EMPTYBAR)) {
        auto definition = shell::ReadMenuBarDefinition(pmbi->hInstRes, pmbi->nToolBarId);
        if (!definition) {
            return Fail(ERROR_RESOURCE_NAME_NOT_FOUND);
        }
        buttons = std::move(*definition);
    }
    shell::MenuBarLook look;
    look.inputPanelButton = !(pmbi->dwFlags & SHCMBF_HIDESIPBUTTON);
    look.hidden = (pmbi->dwFlags & SHCMBF_HIDDEN) != 0;
    if (pmbi->dwFlags & SHCMBF_COLORBK) {
        look.background = pmbi->clrBk;
    }
    HWND bar = shell::CreateMenuBarWindow(pmbi->hwndParent, buttons, look);
    if (bar == nullptr) {
        return FALSE;
    }
    pmbi->hwndMB = bar;
    return TRUE;
}
