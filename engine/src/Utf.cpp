/*
 * Converts between UTF-16 and UTF-8, putting U+FFFD where the input is malformed instead of
 * failing. Towards UTF-8, NextCodePoint joins surrogates and PutUtf8 writes the bytes of each code
 * point. The other way, AppendFromUtf8 does all the decoding and also reports whether the text was
 * well formed.
 */
#include "engine/Utf.h"

namespace engine {
namespace {

const char32_t kReplacement = 0xFFFD;

} // namespace

char32_t NextCodePoint(std::u16string_view text, std::size_t& i) {
    // Needs i below the text's size; i moves on by one unit, or by two for a pair.
    char32_t c = text[i++];
    if (IsHighSurrogate(static_cast<char16_t>(c)) && i < text.size() && IsLowSurrogate(text[i])) {
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        c = 0x10000 + ((c - 0xD800) << 10) + (text[i++] - 0xDC00);
    } else if (IsSurrogate(static_cast<char16_t>(c))) {
        // A surrogate without its partner uses up one unit, so the next is read for itself.
        c = kReplacement;
    }
    return c;
}

// The caller gives room for up to four bytes and gets back the place after the last one written.
// U+20AC becomes E2 82 AC.
char* PutUtf8(char32_t c, char* at) {
    if (c < 0x80) {
        *at++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *at++ = static_cast<char>(0xC0 | (c >> 6));
        *at++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *at++ = static_cast<char>(0xE0 | (c >> 12));
        *at++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *at++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *at++ = static_cast<char>(0xF0 | (c >> 18));
        *at++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *at++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *at++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return at;
}

std::string ToUtf8(const std::u16string& text) {
    std::string out;
    char bytes[kMostUtf8Bytes];
    for (std::size_t i = 0; i < text.size();) {
        out.append(bytes, PutUtf8(NextCodePoint(text, i), bytes));
    }
    return out;
}

std::string ToUtf8(const WCHAR* text) {
    // A null pointer gives an empty string.
    return text ? ToUtf8(std::u16string(text)) : "";
}

std::u16string FromUtf8(const std::string& text) {
    std::u16string out;
    AppendFromUtf8(text, out);
    return out;
}

// Room for a unit per byte first, which is the most the text can need.
bool AppendFromUtf8(std::string_view text, std::u16string& out) {
    bool wellFormedText = true;
    // Counts the units really written, while out itself is longer until the end. Four bytes make
    // two units at most, and a malformed byte makes one.
    std::size_t length = out.size();
    out.resize(length + text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out[length++] = lead;
            ++i;
            continue;
        }
        // The lead's top bits give the length; 0 stands for a byte that cannot begin a sequence,
        // such as a stray 0x80.
        int bytes = (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        char32_t c = bytes == 2 ? lead & 0x1F : bytes == 3 ? lead & 0x0F : lead & 0x07;
        bool wellFormed = bytes != 0 && i + bytes <= text.size();
        for (int k = 1; wellFormed && k < bytes; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            wellFormed = (next >> 6) == 2;
            c = (c << 6) | (next & 0x3F);
        }
        // By sequence length, the least code point that needs it: C0 AF decodes to 0x2F, below
        // 0x80, and is refused as overlong.
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!wellFormed || c < smallest[bytes] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            c = kReplacement;
            // Skips the lead alone, so what follows is tried afresh: E2 82 41 gives two
            // replacements, then A.
            bytes = 1;
            wellFormedText = false;
        }
        if (c < 0x10000) {
            out[length++] = static_cast<char16_t>(c);
        } else {
            // U+1F600 less 0x10000 is 0xF600, which splits into D83D and DE00.
            out[length++] = static_cast<char16_t>(0xD800 | ((c - 0x10000) >> 10));
            out[length++] = static_cast<char16_t>(0xDC00 | ((c - 0x10000) & 0x3FF));
        }
        i += bytes;
    }
    out.resize(length);
    return wellFormedText;
}

} // namespace engine
