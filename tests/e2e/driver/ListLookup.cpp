/*
 * Turns a window title and a control id given as text into the contents of that list control; an
 * id that does not parse gives kBadArguments, a window, control or read that fails gives kFailed.
 */
#include "ListLookup.h"

#include "Arguments.h"
#include "Commands.h"
#include "Console.h"

namespace driver {

int ReadListOfWindow(const std::wstring& title, const std::wstring& controlId,
                     ListContents& contents) {
    const auto id = ParseNumber(controlId);
    if (!id) {
        return kBadArguments;
    }
    HWND window = FindWindowTitled(title);
    if (window == nullptr) {
        return kFailed;
    }
    HWND list = GetDlgItem(window, static_cast<int>(*id));
    if (list == nullptr) {
        e2e::PrintErrorLine(L"the window has no control " + controlId);
        return kFailed;
    }
    auto read = ReadListControl(list);
    if (!read) {
        e2e::PrintErrorLine(L"cannot read the list control across processes, error " +
                            std::to_wstring(GetLastError()));
        return kFailed;
    }
    // Assigned only after everything has succeeded, so on failure the caller's object stays as it
    // was.
    contents = std::move(*read);
    return kDone;
}

} // namespace driver
