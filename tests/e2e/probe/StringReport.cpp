// The string table as the platform stores and loads it: every string of every block with
// its stored text (a stored terminating zero shows as \0), and string 128 as a caller with
// a buffer of 260 receives it.

#include "Format.h"
#include "Report.h"
#include "ResourceData.h"

namespace probe {

namespace {

constexpr UINT kStringsPerBlock = 16;
constexpr UINT kAppName = 128;
constexpr int kNameCapacity = 260;

// A buffer size of 0 asks for a pointer to the stored text and its stored length.
std::wstring StoredText(HMODULE program, UINT id) {
    const wchar_t* stored = nullptr;
    const int length = LoadStringW(program, id, reinterpret_cast<LPWSTR>(&stored), 0);
    return length > 0 && stored != nullptr ? std::wstring(stored, static_cast<size_t>(length))
                                           : std::wstring();
}

void ReportBlock(HMODULE program, WORD block) {
    const UINT first = (block - 1u) * kStringsPerBlock;
    for (UINT id = first; id < first + kStringsPerBlock; ++id) {
        const std::wstring text = StoredText(program, id);
        if (!text.empty()) {
            Line(L"string " + std::to_wstring(id) + L" stored " + std::to_wstring(text.size()) +
                 L" " + e2e::Quoted(text));
        }
    }
}

void ReportLoadedName(HMODULE program) {
    wchar_t name[kNameCapacity] = {};
    const int result = LoadStringW(program, kAppName, name, kNameCapacity);
    Line(L"string " + std::to_wstring(kAppName) + L" loaded " + std::to_wstring(result) + L" " +
         e2e::Quoted(name));
}

} // namespace

void ReportStrings(HMODULE program) {
    for (WORD block : ResourceNumbers(program, RT_STRING, L"string block")) {
        ReportBlock(program, block);
    }
    ReportLoadedName(program);
}

} // namespace probe
