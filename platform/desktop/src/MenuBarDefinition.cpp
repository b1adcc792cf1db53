/*
 * Turns a menu-bar resource into a list of buttons, checking its size against its own button count
 * before any button's words are read. Words are put together from bytes, and the strings they name
 * are loaded from the same module. A missing or short resource gives no value, whereas a count of
 * zero gives an empty list.
 */
#include "MenuBarDefinition.h"

namespace shell {

namespace {

constexpr WORD kEnabled = 0x04; // TBSTATE_ENABLED

enum Word { kImage, kCommand, kState, kStyle, kLabel, kTooltip, kPopup, kWordsPerButton };

// The strings are stored with their terminating zero, which the length counts: the text
// ends at the first zero.
std::wstring ResourceString(HINSTANCE module, WORD id) {
    if (id == 0) {
        return std::wstring();
    }
    // With a buffer size of 0, LoadStringW stores a pointer to the resource's own text here
    // instead of copying it. That text need not end in a zero, so the returned length bounds it.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(module, id, reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0 || text == nullptr) {
        return std::wstring();
    }
    std::wstring result(text, static_cast<std::size_t>(length));
    return result.substr(0, result.find(L'\0'));
}

WORD WordAt(const BYTE* data, std::size_t index) {
    return static_cast<WORD>(data[2 * index] | data[2 * index + 1] << 8);
}

} // namespace

std::optional<std::vector<BarButton>> ReadMenuBarDefinition(HINSTANCE module, UINT id) {
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), RT_RCDATA);
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const BYTE* data = loaded != nullptr ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    if (data == nullptr) {
        return std::nullopt;
    }
    const std::size_t size = SizeofResource(module, found);
    if (size < 4) {
        return std::nullopt;
    }
    const std::size_t count = WordAt(data, 1);
    // Four header bytes plus seven 2-byte words per button: two buttons need 32 bytes. Bytes
    // beyond that are ignored.
    if (size < 4 + 14 * count) {
        return std::nullopt;
    }
    std::vector<BarButton> buttons;
    for (std::size_t button = 0; button < count; ++button) {
        const std::size_t first = 2 + kWordsPerButton * button;
        std::wstring label = ResourceString(module, WordAt(data, first + kLabel));
        if (label.empty()) {
            label = ResourceString(module, WordAt(data, first + kTooltip));
        }
        buttons.push_back({WordAt(data, first + kCommand),
                           (WordAt(data, first + kState) & kEnabled) != 0, std::move(label)});
    }
    return buttons;
}

} // namespace shell
