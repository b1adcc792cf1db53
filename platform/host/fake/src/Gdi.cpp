// Graphics: the screen's capabilities, fonts, pens, brushes and the drawing of the title strip,
// recorded with their arguments.
#include "fake/Gdi.h"
#include "fake/CallLog.h"
#include "fake/Handles.h"
#include "fake/User.h"

#include <windows.h>

#include <map>

namespace {

std::map<int, int>& TheCaps() {
    static std::map<int, int> caps;
    return caps;
}

// Assigns the whole map, so capabilities that a test added are dropped and not just the three
// defaults restored.
void SetDefaultCaps() {
    TheCaps() = {{LOGPIXELSX, 96}, {LOGPIXELSY, 96}, {HORZRES, 240}};
}

[[maybe_unused]] const bool kResetRegistered = fake::OnReset(SetDefaultCaps);
// Hooks run only on a Reset, so the defaults are also set once at start-up; without this
// GetDeviceCaps would answer 0 for the resolution until the first Reset.
[[maybe_unused]] const bool kDefaultsSet = (SetDefaultCaps(), true);

std::string Name(const void* handle) {
    return fake::HandleName(handle);
}

std::string FontText(const LOGFONTW& font) {
    return "{height " + fake::Dec(font.lfHeight) + ", weight " + fake::Dec(font.lfWeight) +
           ", face " + fake::Text(font.lfFaceName) + "}";
}

} // namespace

// A scripted number becomes the handle itself, so 0 makes the call fail. Otherwise each call gets
// a device context of its own, named dc#1, dc#2 and so on, which lets the log pair it with its
// ReleaseDC.
HDC GetDC(HWND window) {
    if (auto answer = fake::Called("GetDC", {fake::WindowName(window)})) {
        return reinterpret_cast<HDC>(static_cast<std::intptr_t>(*answer));
    }
    return static_cast<HDC>(fake::NewHandle("dc"));
}

int ReleaseDC(HWND window, HDC dc) {
    fake::Called("ReleaseDC", {fake::WindowName(window), Name(dc)});
    return 1;
}

int GetDeviceCaps(HDC dc, int index) {
    if (auto answer = fake::Called("GetDeviceCaps", {Name(dc), fake::Dec(index)})) {
        return static_cast<int>(*answer);
    }
    // An index that is neither a default nor set by SetDeviceCaps answers 0.
    auto found = TheCaps().find(index);
    return found == TheCaps().end() ? 0 : found->second;
}

HGDIOBJ GetStockObject(int object) {
    fake::Called("GetStockObject", {fake::Dec(object)});
    // Named by the object's number, so repeated requests for the same object give the same handle
    // until a Reset.
    return fake::NamedHandle("stock#" + fake::Dec(object));
}

int GetObjectW(HGDIOBJ object, int bytes, LPVOID description) {
    if (auto answer = fake::Called("GetObjectW", {Name(object), fake::Dec(bytes)})) {
        return static_cast<int>(*answer);
    }
    // Any object is described as the system font; the handle is only logged. A buffer shorter than
    // LOGFONTW, or a null one, gets nothing written and the answer 0.
    if (bytes < static_cast<int>(sizeof(LOGFONTW)) || !description) {
        return 0;
    }
    *static_cast<LOGFONTW*>(description) = fake::SystemFontDescription();
    return sizeof(LOGFONTW);
}

// The log holds only height, weight and face, so a change in another field of the description does
// not show in it.
HFONT CreateFontIndirectW(const LOGFONTW* description) {
    if (auto answer = fake::Called("CreateFontIndirectW", {FontText(*description)})) {
        return reinterpret_cast<HFONT>(static_cast<std::intptr_t>(*answer));
    }
    return static_cast<HFONT>(fake::NewHandle("font"));
}

// No selection is tracked: the result is a fresh handle, prior#1 and so on, not the object
// selected before. Code that restores the old object shows up in the log as a SelectObject with
// that prior name.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    fake::Called("SelectObject", {Name(dc), Name(object)});
    return fake::NewHandle("prior");
}

BOOL DeleteObject(HGDIOBJ object) {
    fake::Called("DeleteObject", {Name(object)});
    return TRUE;
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
    fake::Called("SetTextColor", {Name(dc), fake::Hex(colour)});
    return 0;
}

int SetBkMode(HDC dc, int mode) {
    fake::Called("SetBkMode", {Name(dc), fake::Dec(mode)});
    return OPAQUE;
}

DWORD GetSysColor(int index) {
    // The cast to 32 bits keeps an index with its top bit set from being sign-extended to 64 bits
    // in the log.
    fake::Called("GetSysColor", {fake::Hex(static_cast<std::uint32_t>(index))});
    return fake::SysColor(index);
}

HBRUSH GetSysColorBrush(int index) {
    const std::string name = fake::Hex(static_cast<std::uint32_t>(index));
    fake::Called("GetSysColorBrush", {name});
    return static_cast<HBRUSH>(fake::NamedHandle("syscolor-brush#" + name));
}

// Clears the caller's structure and leaves only the new device context in it; EndPaint takes the
// name it logs from there, so the caller must pass the same structure on.
HDC BeginPaint(HWND window, LPPAINTSTRUCT paint) {
    fake::Called("BeginPaint", {fake::WindowName(window)});
    *paint = PAINTSTRUCT();
    paint->hdc = static_cast<HDC>(fake::NewHandle("dc"));
    return paint->hdc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT* paint) {
    fake::Called("EndPaint", {fake::WindowName(window), Name(paint->hdc)});
    return TRUE;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    fake::Called("FillRect", {Name(dc), fake::RectText(*rect), Name(brush)});
    return 1;
}

// The text as far as count reaches (-1: to its zero).
int DrawTextW(HDC dc, LPCWSTR text, int count, LPRECT rect, UINT format) {
    // With a count of 0 or more the text needs no zero within reach, so exactly that many units
    // are copied and the copy supplies the zero that Text relies on. The count must not exceed the
    // readable text.
    const std::u16string drawn = count < 0 ? std::u16string(text) : std::u16string(text, count);
    fake::Called("DrawTextW", {Name(dc), fake::Text(drawn.c_str()), fake::Dec(count),
                               fake::RectText(*rect), fake::Hex(format)});
    return 1;
}

// Two points, 0,0 and 5,0, are logged as [(0,0) (5,0)], followed by the count.
BOOL Polyline(HDC dc, const POINT* points, int count) {
    std::string path = "[";
    for (int i = 0; i < count; ++i) {
        path += (i ? " (" : "(") + fake::Dec(points[i].x) + "," + fake::Dec(points[i].y) + ")";
    }
    fake::Called("Polyline", {Name(dc), path + "]", fake::Dec(count)});
    return TRUE;
}

BOOL OffsetRect(LPRECT rect, int dx, int dy) {
    // Logged before the change, so the log shows the rectangle as it was passed; the caller sees
    // the moved one.
    fake::Called("OffsetRect", {fake::RectText(*rect), fake::Dec(dx), fake::Dec(dy)});
    rect->left += dx;
    rect->right += dx;
    rect->top += dy;
    rect->bottom += dy;
    return TRUE;
}

namespace fake {

void SetDeviceCaps(int index, int value) {
    TheCaps()[index] = value;
}

LOGFONTW SystemFontDescription() {
    LOGFONTW font = {};
    font.lfHeight = 16;
    font.lfWeight = FW_NORMAL;
    const char16_t face[] = u"System";
    // The array's size includes the closing zero, so that is copied with the letters.
    for (std::size_t i = 0; i < sizeof face / sizeof face[0]; ++i) {
        font.lfFaceName[i] = face[i];
    }
    return font;
}

// Makes a grey from the index's low byte, so that a test can tell colours apart: index 5 gives
// 0x050505. Higher bits are dropped, so indices that share a low byte share a colour.
COLORREF SysColor(int index) {
    const COLORREF channel = static_cast<COLORREF>(index) & 0xFF;
    return channel | channel << 8 | channel << 16;
}

std::string RectText(const RECT& rect) {
    return "{" + Dec(rect.left) + ", " + Dec(rect.top) + ", " + Dec(rect.right) + ", " +
           Dec(rect.bottom) + "}";
}

} // namespace fake
