// copydata: hands a text to a window the way one instance of a program hands its command
// line to another: WM_COPYDATA with the UTF-16 text and its terminating zero.

#include "Arguments.h"
#include "Commands.h"
#include "Console.h"

namespace driver {

// TITLE TEXT [DWDATA [CBDATA]]: cbData is the text's bytes with the zero unless given, so
// that a receiver can be shown a record without its zero. Prints the message's result.
int CopyData(const Arguments& arguments) {
    std::wstring text = arguments[1];
    const unsigned long withZero = (text.size() + 1) * sizeof(wchar_t);
    const auto tag = arguments.size() > 2 ? ParseNumber(arguments[2]) : std::optional(0ul);
    const auto bytes = arguments.size() > 3 ? ParseNumber(arguments[3]) : std::optional(withZero);
    if (!tag || !bytes) {
        return kBadArguments;
    }
    if (*bytes > withZero) {
        e2e::PrintErrorLine(L"cbData is longer than the text and its zero");
        return kBadArguments;
    }
    HWND window = FindWindowTitled(arguments[0]);
    if (window == nullptr) {
        return kFailed;
    }
    COPYDATASTRUCT record = {};
    record.dwData = *tag;
    record.cbData = static_cast<DWORD>(*bytes);
    record.lpData = text.data();
    const LRESULT result = SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&record));
    e2e::PrintLine(std::to_wstring(result));
    return kDone;
}

} // namespace driver
