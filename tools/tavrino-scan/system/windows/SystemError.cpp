/*
 * Turns a Windows error code into UTF-8 text that can be placed inside a longer message.
 */
#include "system/windows/SystemError.h"

#include "host/WideText.h"

#include <windows.h>

namespace scan {

std::string SystemErrorText(unsigned long code) {
    // A message too long for this array makes the call return 0, which leads to the numeric text
    // below.
    wchar_t text[512];
    DWORD units = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                 nullptr, code, 0, text, sizeof text / sizeof text[0], nullptr);
    // "Access is denied.\r\n" becomes "Access is denied".
    while (units > 0 && (text[units - 1] == L'\n' || text[units - 1] == L'\r' ||
                         text[units - 1] == L' ' || text[units - 1] == L'.')) {
        --units;
    }
    if (units == 0) {
        return "system error " + std::to_string(code);
    }
    return host::Utf8FromWide(std::wstring_view(text, units));
}

} // namespace scan
