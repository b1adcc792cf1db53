// Reads of the registry for the boot run and the ports' details, through the Win32 functions
// and with the device's limits: key names of up to 255 characters, values only of the type
// the device reads them as.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace scan {

// Calls visit with the name and the open key of each subkey, in the enumeration's order. A
// subkey whose name is too long to read, or that does not open, is passed over; returns the
// number of names too long.
std::size_t ForEachSubkey(HKEY parent,
                          const std::function<void(const std::u16string&, HKEY)>& visit);

// Nothing when the value is missing or not a REG_DWORD of four bytes.
std::optional<DWORD> ReadDword(HKEY key, LPCWSTR name);
// The text of a REG_SZ value up to its first null; nothing when missing or of another type.
std::optional<std::u16string> ReadSz(HKEY key, LPCWSTR name);
// Any value taken as text, as the port scan reads a device name.
std::optional<std::u16string> ReadAsText(HKEY key, LPCWSTR name);

// A text that may be missing, read into storage that the next read reuses: the units past
// its length are room, never made smaller, so that reading many values allocates seldom.
class KeptText {
public:
    KeptText() = default;
    // A copy holds the text alone, not the room: ports kept for later keep no more than that.
    KeptText(const KeptText& other)
        : held_(other.held_), length_(other.length_), units_(other.View()) {}
    KeptText& operator=(const KeptText& other) = default;

    bool Held() const { return held_; }
    std::u16string_view View() const { return std::u16string_view(units_.data(), length_); }
    std::optional<std::u16string_view> IfHeld() const {
        return held_ ? std::optional<std::u16string_view>(View()) : std::nullopt;
    }
    // A terminated copy of the text, for a call that takes one.
    LPCWSTR Terminated();

    void Assign(std::u16string_view text);
    void Forget() { held_ = false; }
    // Any value taken as text, as ReadAsText reads it.
    void Read(HKEY key, LPCWSTR name);

private:
    bool held_ = false;
    std::size_t length_ = 0;
    std::u16string units_;
};

} // namespace scan
