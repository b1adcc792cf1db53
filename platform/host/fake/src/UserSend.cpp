// SendMessageW: the list control's insertions and the hand-over record, logged field by field.
#include "fake/CallLog.h"
#include "fake/User.h"

#include <windows.h>

#include <commctrl.h>

namespace {

// Each SendMessageW call is logged with the structure behind its LPARAM spelled out as text, so a
// test can compare contents and not an address. SentRecord chooses how to read the pointer from
// the message number and hands it to the formatter for that structure. No window receives the
// message: the result is a scripted answer, the item index for an insertion, or 0.
std::string ColumnText(const LVCOLUMNW& column) {
    return "{mask " + fake::Hex(column.mask) + ", fmt " + fake::Dec(column.fmt) + ", cx " +
           fake::Dec(column.cx) + ", text " + fake::Text(column.pszText) + ", textMax " +
           fake::Dec(column.cchTextMax) + ", subItem " + fake::Dec(column.iSubItem) + ", image " +
           fake::Dec(column.iImage) + ", order " + fake::Dec(column.iOrder) + "}";
}

std::string ItemText(const LVITEMW& item) {
    return "{mask " + fake::Hex(item.mask) + ", item " + fake::Dec(item.iItem) + ", subItem " +
           fake::Dec(item.iSubItem) + ", state " + fake::Hex(item.state) + ", stateMask " +
           fake::Hex(item.stateMask) + ", text " + fake::Text(item.pszText) + ", textMax " +
           fake::Dec(item.cchTextMax) + ", image " + fake::Dec(item.iImage) + ", lParam " +
           fake::Dec(item.lParam) + ", indent " + fake::Dec(item.iIndent) + "}";
}

// The units the record holds, as many as its byte count says.
std::string CopyDataText(const COPYDATASTRUCT& record) {
    const WCHAR* units = static_cast<const WCHAR*>(record.lpData);
    std::u16string text;
    // cbData counts bytes and a unit takes two, so 6 bytes give 3 units and an odd last byte is
    // left out. A null lpData gives an empty text whatever cbData says.
    for (DWORD i = 0; units && i < record.cbData / sizeof(WCHAR); ++i) {
        // The text is passed on as a null-terminated string, which a zero unit would cut short, so
        // zeros are shown as the digit 0: the units a, 0, b read "a0b".
        text += units[i] ? units[i] : u'0';
    }
    return "{dwData " + fake::Dec(static_cast<std::int64_t>(record.dwData)) + ", cbData " +
           fake::Dec(record.cbData) + ", units " + fake::Text(text.c_str()) + "}";
}

} // namespace

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (auto answer = fake::Called("SendMessageW", {fake::WindowName(window), fake::Hex(message),
                                                    fake::Dec(static_cast<std::int64_t>(wParam)),
                                                    fake::SentRecord(message, lParam)})) {
        return static_cast<LRESULT>(*answer);
    }
    // The requested index is echoed as that of the new item, so inserting at 3 returns 3. Without
    // a scripted answer lParam must point to an item, as it is dereferenced here.
    if (message == LVM_INSERTITEMW) {
        return reinterpret_cast<const LVITEMW*>(lParam)->iItem;
    }
    return 0;
}

namespace fake {

std::string SentRecord(UINT message, LPARAM lParam) {
    // Null has to be caught before the switch, whose structure cases dereference the pointer.
    if (!lParam) {
        return "0";
    }
    switch (message) {
    case LVM_INSERTCOLUMNW:
        return ColumnText(*reinterpret_cast<const LVCOLUMNW*>(lParam));
    case LVM_INSERTITEMW:
    case LVM_SETITEMW:
        return ItemText(*reinterpret_cast<const LVITEMW*>(lParam));
    case WM_COPYDATA:
        return CopyDataText(*reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    default:
        return Hex(static_cast<std::uint64_t>(lParam));
    }
}

} // namespace fake
