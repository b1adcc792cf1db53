/*
 * Converts between UTF-16 and UTF-8 without ever failing: whatever is malformed becomes U+FFFD.
 * Going to UTF-8, surrogate pairs are joined into one code point before it is encoded. Coming
 * back, each sequence is decoded and checked, and code points above U+FFFF are split into pairs
 * again. Only AppendFromUtf8 tells its caller whether something was replaced.
 */
#include "host/Utf.h"

namespace host {
namespace {

const char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string ToUtf8(const std::u16string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; the extra step of i skips
            // the low half.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // A surrogate without its partner has no UTF-8 form.
            c = kReplacement;
        }
        AppendUtf8(out, c);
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
        // The lead byte's top bits give the sequence length; 0 marks a byte that cannot start one,
        // such as a stray continuation byte.
        int bytes = (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        char32_t c = bytes == 2 ? lead & 0x1F : bytes == 3 ? lead & 0x0F : lead & 0x07;
        // The length is checked first, so the loop never reads past the end of a sequence cut
        // short.
        bool wellFormed = bytes != 0 && i + bytes <= text.size();
        for (int k = 1; wellFormed && k < bytes; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            wellFormed = (next >> 6) == 2;
            c = (c << 6) | (next & 0x3F);
        }
        // The least code point each length may encode, indexed by length. C0 80 decodes to 0,
        // below 0x80, and is refused as overlong.
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!wellFormed || c < smallest[bytes] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            c = kReplacement;
            // Only the lead byte is skipped, so decoding resumes at the very next one: E2 82 41
            // gives U+FFFD, U+FFFD and then "A".
            bytes = 1;
            wellFormedText = false;
        }
        if (c < 0x10000) {
            out[length++] = static_cast<char16_t>(c);
        } else {
            out[length++] = static_cast<char16_t>(0xD800 | ((c - 0x10000) >> 10));
            out[length++] = static_cast<char16_t>(0xDC00 | ((c - 0x10000) & 0x3FF));
        }
        i += bytes;
    }
    // Multi-byte sequences give fewer units than bytes, so the unused tail is cut off.
    out.resize(length);
    return wellFormedText;
}

} // namespace host
