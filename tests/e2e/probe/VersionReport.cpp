// The version block as the platform's version functions read it from the program file.

#include "Format.h"
#include "Report.h"

#include <vector>

namespace probe {

namespace {

// The standard string entries of a version block.
const wchar_t* const kStandardEntries[] = {
    L"FileDescription",  L"FileVersion", L"InternalName",   L"LegalCopyright",
    L"OriginalFilename", L"ProductName", L"ProductVersion",
};

// Each DWORD packs two 16-bit parts, the more significant in its high word, so 0x00010002 and
// 0x00030004 print as 1.2.3.4.
std::wstring Version(DWORD high, DWORD low) {
    return std::to_wstring(HIWORD(high)) + L"." + std::to_wstring(LOWORD(high)) + L"." +
           std::to_wstring(HIWORD(low)) + L"." + std::to_wstring(LOWORD(low));
}

void ReportFixedPart(std::vector<BYTE>& block) {
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT size = 0;
    // The path of a single backslash asks for the root value. On success fixed points into block,
    // and the size check keeps the fields below from being read out of a shorter value.
    if (!VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &size) ||
        size < sizeof *fixed) {
        Line(L"version fixed part missing");
        return;
    }
    Line(L"version file " + Version(fixed->dwFileVersionMS, fixed->dwFileVersionLS));
    Line(L"version product " + Version(fixed->dwProductVersionMS, fixed->dwProductVersionLS));
    Line(L"version flags " + e2e::Hex32(fixed->dwFileFlags) + L" mask " +
         e2e::Hex32(fixed->dwFileFlagsMask));
}

// Version strings are given exactly; the other entries' texts are the program's own.
void ReportStrings(std::vector<BYTE>& block, const std::wstring& language) {
    for (const wchar_t* entry : kStandardEntries) {
        // For US English in Unicode the path to the file version is
        // \StringFileInfo\040904B0\FileVersion.
        const std::wstring path = L"\\StringFileInfo\\" + language + L"\\" + entry;
        wchar_t* text = nullptr;
        UINT length = 0;
        const bool found =
            VerQueryValueW(block.data(), path.c_str(), reinterpret_cast<void**>(&text), &length);
        const std::wstring name = entry;
        std::wstring value = L"missing";
        if (found && text != nullptr && text[0] != L'\0') {
            // Just FileVersion and ProductVersion contain "Version" and show their text. An entry
            // that exists with an empty text stays "missing".
            value = name.find(L"Version") != std::wstring::npos ? e2e::Quoted(text) : L"present";
        }
        Line(L"version string " + language + L" " + name + L" " + value);
    }
}

void ReportTranslations(std::vector<BYTE>& block) {
    const WORD* pairs = nullptr;
    UINT size = 0;
    if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                        reinterpret_cast<void**>(const_cast<WORD**>(&pairs)), &size)) {
        Line(L"version translation missing");
        return;
    }
    // The size is in bytes: 8 bytes are 4 words, giving pairs at 0 and 2. An odd word at the end
    // is passed over.
    for (UINT i = 0; i + 1 < size / sizeof(WORD); i += 2) {
        Line(L"version translation " + e2e::Hex16(pairs[i]) + L" " + std::to_wstring(pairs[i + 1]));
        wchar_t language[16];
        // String tables are named by language and code page in hex, so 0x0409 with 1200 gives
        // 040904B0, though the line above prints the code page in decimal.
        std::swprintf(language, 16, L"%04X%04X", pairs[i], pairs[i + 1]);
        ReportStrings(block, language);
    }
}

} // namespace

void ReportVersion(const std::wstring& programPath) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(programPath.c_str(), &ignored);
    std::vector<BYTE> block(size);
    // The size is tested first, so an empty buffer is never filled. The block must outlive both
    // reports, whose query results point into it.
    if (size == 0 || !GetFileVersionInfoW(programPath.c_str(), 0, size, block.data())) {
        Line(L"version missing");
        return;
    }
    ReportFixedPart(block);
    ReportTranslations(block);
}

} // namespace probe
