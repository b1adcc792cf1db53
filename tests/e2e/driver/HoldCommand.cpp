// hold: keeps a named kernel object open for a while, so that a case can show the program
// under test a name that another process already has, as a mutex or as another kind.

#include "Arguments.h"
#include "Commands.h"
#include "Console.h"

#include <windows.h>

namespace driver {

namespace {

HANDLE CreateNamed(const std::wstring& kind, const std::wstring& name) {
    if (kind == L"mutex") {
        return CreateMutexW(nullptr, TRUE, name.c_str());
    }
    return CreateEventW(nullptr, TRUE, FALSE, name.c_str());
}

} // namespace

// Prints "held mutex new" or "held mutex existing" (event likewise) once the handle is
// open, then keeps it for the given time or until the process is killed.
int Hold(const Arguments& arguments) {
    const std::wstring& kind = arguments[0];
    const auto milliseconds = ParseNumber(arguments[2]);
    if ((kind != L"mutex" && kind != L"event") || !milliseconds) {
        if (milliseconds) {
            e2e::PrintErrorLine(L"not a kind of object to hold: " + kind);
        }
        return kBadArguments;
    }
    HANDLE object = CreateNamed(kind, arguments[1]);
    const DWORD error = GetLastError();
    if (object == nullptr) {
        e2e::PrintErrorLine(L"cannot create " + kind + L" \"" + arguments[1] + L"\", error " +
                            std::to_wstring(error));
        return kFailed;
    }
    e2e::PrintLine(L"held " + kind + (error == ERROR_ALREADY_EXISTS ? L" existing" : L" new"));
    Sleep(*milliseconds);
    CloseHandle(object);
    return kDone;
}

} // namespace driver
