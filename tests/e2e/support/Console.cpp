#include "Console.h"

#include <windows.h>

namespace e2e {

std::string ToUtf8(std::wstring_view text) {
    if (text.empty()) {
        return std::string();
    }
    const int size = static_cast<int>(text.size());
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

namespace {

// WriteFile, not stdio: the C runtime's text mode would turn each line feed into CR LF.
void WriteLine(DWORD handleId, std::wstring_view text) {
    std::string bytes = ToUtf8(text);
    bytes += '\n';
    DWORD written = 0;
    WriteFile(GetStdHandle(handleId), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
              nullptr);
}

} // namespace

void PrintLine(std::wstring_view text) {
    WriteLine(STD_OUTPUT_HANDLE, text);
}

void PrintErrorLine(std::wstring_view text) {
    WriteLine(STD_ERROR_HANDLE, text);
}

} // namespace e2e
