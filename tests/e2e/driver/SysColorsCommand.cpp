// sys-colors: the system colours a window is painted with, so that a case can look for them
// on a screenshot instead of assuming a colour scheme.

#include "Commands.h"
#include "Console.h"

#include <windows.h>

#include <cstdio>

namespace driver {

namespace {

struct NamedColour {
    const wchar_t* name;
    int index;
};

const NamedColour kColours[] = {
    {L"BTNFACE", COLOR_BTNFACE},       {L"BTNHIGHLIGHT", COLOR_BTNHIGHLIGHT},
    {L"HIGHLIGHT", COLOR_HIGHLIGHT},   {L"WINDOW", COLOR_WINDOW},
    {L"WINDOWTEXT", COLOR_WINDOWTEXT},
};

} // namespace

// Prints "BTNHIGHLIGHT ffffff" per colour: red, green, blue.
int SysColors(const Arguments&) {
    for (const NamedColour& colour : kColours) {
        const COLORREF value = GetSysColor(colour.index);
        wchar_t rgb[8];
        std::swprintf(rgb, 8, L"%02x%02x%02x", GetRValue(value), GetGValue(value),
                      GetBValue(value));
        e2e::PrintLine(std::wstring(colour.name) + L" " + rgb);
    }
    return kDone;
}

} // namespace driver
