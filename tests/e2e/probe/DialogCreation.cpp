/*
 * Creates a modeless dialog while a CBT hook on the current thread copies the handle, text and
 * rectangle of each window about to be created. The hook procedure gets no context of the
 * caller's, so it finds the vector through a file-level pointer, set before the hook goes in and
 * cleared after it comes out. The caller destroys the returned dialog and can look up a control's
 * record by its handle.
 */
#include "DialogCreation.h"

#include "Format.h"

namespace probe {

namespace {

std::vector<Creation>* recording = nullptr;

std::wstring CreationText(LPCWSTR name) {
    if (name == nullptr) {
        return L"none";
    }
    if (IS_INTRESOURCE(name)) {
        return L"resource " + std::to_wstring(reinterpret_cast<ULONG_PTR>(name));
    }
    // A dialog template gives a resource number as the word 0xFFFF followed by the number, so the
    // second word holds it.
    if (name[0] == 0xFFFF) {
        return L"resource " + std::to_wstring(name[1]);
    }
    return e2e::Quoted(name);
}

LRESULT CALLBACK RecordCreation(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && recording != nullptr) {
        const CREATESTRUCTW& create = *reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
        recording->push_back(
            Creation{reinterpret_cast<HWND>(wParam), CreationText(create.lpszName),
                     RECT{create.x, create.y, create.x + create.cx, create.y + create.cy}});
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

INT_PTR CALLBACK QuietDialog(HWND, UINT message, WPARAM, LPARAM) {
    // TRUE for WM_INITDIALOG lets the dialog manager set the focus; FALSE leaves the other
    // messages to its default handling.
    return message == WM_INITDIALOG;
}

} // namespace

const Creation* RecordedDialog::Of(HWND window) const {
    for (const Creation& creation : creations) {
        if (creation.window == window) {
            return &creation;
        }
    }
    return nullptr;
}

RecordedDialog CreateRecordedDialog(HMODULE program, const ResourceBytes& dialogTemplate) {
    RecordedDialog recorded;
    recording = &recorded.creations;
    HHOOK hook = SetWindowsHookExW(WH_CBT, RecordCreation, nullptr, GetCurrentThreadId());
    recorded.dialog = CreateDialogIndirectParamW(
        program, reinterpret_cast<LPCDLGTEMPLATEW>(dialogTemplate.data), nullptr, QuietDialog, 0);
    UnhookWindowsHookEx(hook);
    recording = nullptr;
    return recorded;
}

} // namespace probe
