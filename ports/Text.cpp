/*
 * Keeps a text in one LocalAlloc block together with its null, or in no block when it is empty.
 * Assign, AssignJoined and Append go through Join, which fills a new block before Clear frees the
 * old one; Adopt takes over a block the caller has filled.
 */
#include "ports/Text.h"

namespace {

UINT LengthOf(LPCWSTR text) {
    return text ? static_cast<UINT>(wcslen(text)) : 0;
}

void CopyUnits(WCHAR* target, const WCHAR* source, UINT length) {
    for (UINT i = 0; i < length; ++i) {
        target[i] = source[i];
    }
}

} // namespace

Text::Text() : m_units(NULL), m_length(0) {}

Text::~Text() {
    Clear();
}

LPCWSTR Text::Get() const {
    return m_units ? m_units : TEXT("");
}

bool Text::Assign(const WCHAR* units, UINT length) {
    return Join(units, length, NULL, 0);
}

bool Text::Assign(LPCWSTR text) {
    return Join(text, LengthOf(text), NULL, 0);
}

bool Text::Assign(const Text& other) {
    return Join(other.m_units, other.m_length, NULL, 0);
}

bool Text::AssignJoined(LPCWSTR head, LPCWSTR tail) {
    return Join(head, LengthOf(head), tail, LengthOf(tail));
}

bool Text::Append(LPCWSTR text) {
    return Join(m_units, m_length, text, LengthOf(text));
}

void Text::Adopt(WCHAR* units, UINT length) {
    Clear();
    // Empty means no storage, so a block of length zero is freed here rather than kept.
    if (length == 0) {
        LocalFree(units);
        return;
    }
    m_units = units;
    m_length = length;
}

void Text::Clear() {
    if (m_units) {
        LocalFree(m_units);
    }
    m_units = NULL;
    m_length = 0;
}

// Builds head + tail in new storage before letting the old go, so either may be this text.
bool Text::Join(const WCHAR* head, UINT headLength, const WCHAR* tail, UINT tailLength) {
    // The most units whose bytes, null included, still fit a UINT: 2147483646 with 32-bit UINT and
    // 2-byte units. The second test subtracts because headLength + tailLength could wrap.
    const UINT most = static_cast<UINT>(-1) / sizeof(WCHAR) - 1;
    if (headLength > most || tailLength > most - headLength) {
        return false;
    }
    const UINT length = headLength + tailLength;
    if (length == 0) {
        Clear();
        return true;
    }
    WCHAR* units = static_cast<WCHAR*>(LocalAlloc(LMEM_FIXED, (length + 1) * sizeof(WCHAR)));
    if (!units) {
        return false;
    }
    CopyUnits(units, head, headLength);
    CopyUnits(units + headLength, tail, tailLength);
    units[length] = 0;
    Clear();
    m_units = units;
    m_length = length;
    return true;
}
