// Raw data resources, read as the shell reads a menu-bar definition: little-endian words,
// a menu id and a button count, then seven words per button.

#include "Format.h"
#include "Report.h"
#include "ResourceData.h"

namespace probe {

namespace {

constexpr DWORD kHeaderWords = 2;
constexpr DWORD kButtonWords = 7;

// Needs seven readable words at the given address; the loop condition in ReportMenuBar ensures
// them.
std::wstring Button(const WORD* words) {
    return L"image " + e2e::Hex16(words[0]) + L" command " + std::to_wstring(words[1]) +
           L" state " + std::to_wstring(words[2]) + L" style " + e2e::Hex16(words[3]) + L" label " +
           std::to_wstring(words[4]) + L" tooltip " + std::to_wstring(words[5]) + L" popup " +
           e2e::Hex16(words[6]);
}

void ReportMenuBar(HMODULE program, WORD id) {
    const std::wstring prefix = L"rcdata " + std::to_wstring(id) + L" ";
    const auto bytes = LoadResourceBytes(program, RT_RCDATA, MAKEINTRESOURCEW(id));
    if (!bytes) {
        Line(prefix + L"cannot be loaded");
        return;
    }
    Line(prefix + L"bytes " + std::to_wstring(bytes->size));
    const WORD* words = reinterpret_cast<const WORD*>(bytes->data);
    // An odd last byte is dropped.
    const DWORD wordCount = bytes->size / 2;
    // Too short for a header, so the byte count stays the only line printed.
    if (wordCount < kHeaderWords) {
        return;
    }
    Line(prefix + L"menu " + std::to_wstring(words[0]) + L" buttons " + std::to_wstring(words[1]));
    // The resource's size bounds the loop, not the button count in the header, so the lines show
    // what is stored even when the two differ. With 32 bytes there are 16 words: k = 1 needs 2 +
    // 14 = 16 and passes, k = 2 needs 23 and ends the loop.
    for (DWORD k = 0; kHeaderWords + (k + 1) * kButtonWords <= wordCount; ++k) {
        Line(prefix + L"button " + std::to_wstring(k) + L" " +
             Button(words + kHeaderWords + k * kButtonWords));
    }
}

} // namespace

void ReportRawData(HMODULE program) {
    for (WORD id : ResourceNumbers(program, RT_RCDATA, L"rcdata")) {
        ReportMenuBar(program, id);
    }
}

} // namespace probe
