#include "engine/RegFileWriter.h"

#include "Utf16File.h"

#include "engine/RegFile.h"
#include "engine/RegistryWalk.h"
#include "engine/Utf.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace engine {
namespace {

// Longer strings go as hex, in short lines, so that no line nears a reader's line limit.
const DWORD kMostQuotedBytes = 1 << 20;
const std::size_t kHexLineEnd = 77;

// Text that a string line gives back unit for unit: no null but the last, no line break or
// other control character than tab, surrogates only in pairs.
bool IsPlainText(const WalkedValue& value, std::u16string_view& text) {
    if (value.size < 2 || value.size % 2 != 0 || value.size > kMostQuotedBytes) {
        return false;
    }
    const std::size_t units = value.size / 2 - 1;
    auto unitAt = [&value](std::size_t i) {
        return static_cast<char16_t>(value.data[2 * i] | value.data[2 * i + 1] << 8);
    };
    if (unitAt(units) != 0) {
        return false;
    }
    for (std::size_t i = 0; i < units; ++i) {
        const char16_t unit = unitAt(i);
        if ((unit < 0x20 && unit != u'\t') || IsLowSurrogate(unit)) {
            return false;
        }
        if (IsHighSurrogate(unit)) {
            if (i + 1 == units || !IsLowSurrogate(unitAt(i + 1))) {
                return false;
            }
            ++i;
        }
    }
    text = std::u16string_view(reinterpret_cast<const char16_t*>(value.data), units);
    return true;
}

// The units a name takes in quotes, its escapes included.
std::size_t QuotedLength(std::u16string_view text) {
    std::size_t length = text.size() + 2;
    for (char16_t unit : text) {
        length += unit == u'\\' || unit == u'"' ? 1 : 0;
    }
    return length;
}

class ExportWriter : public RegistryVisitor {
public:
    explicit ExportWriter(Utf16File& file) : file_(file) {}

    void Key(std::u16string_view path, std::size_t valueCount, std::size_t) override {
        // A root is written only for values of its own; its subkeys' lines make it anyway.
        if (valueCount == 0 && path.find(u'\\') == std::u16string_view::npos) {
            roots_.emplace_back(path);
            return;
        }
        PutKey(path);
    }

    // An export of no key but the roots holds their lines, so that it is no empty export.
    void Finish() {
        if (!keys_) {
            for (const std::u16string& root : roots_) {
                PutKey(root);
            }
        }
    }

    void Value(const WalkedValue& value) override {
        if (value.name.empty()) {
            file_.Put(u'@');
        } else {
            PutQuoted(value.name);
        }
        file_.Put(u'=');
        std::u16string_view text;
        if (value.type == REG_SZ && IsPlainText(value, text)) {
            PutQuoted(text);
        } else if (value.type == REG_DWORD && value.size == 4) {
            PutDword(value.data, QuotedLength(value.name));
        } else {
            PutHex(value);
        }
        file_.PutAscii("\r\n");
    }

private:
    void PutKey(std::u16string_view path) {
        file_.PutAscii("\r\n[");
        file_.Put(path);
        file_.PutAscii("]\r\n");
        ++keys_;
    }

    void PutQuoted(std::u16string_view text) {
        file_.Put(u'"');
        for (char16_t unit : text) {
            if (unit == u'\\' || unit == u'"') {
                file_.Put(u'\\');
            }
            file_.Put(unit);
        }
        file_.Put(u'"');
    }

    // Eight digits, as the registry editor writes them, unless the line would then be longer
    // than the reader takes: a line it read holds no more than the digits it needs.
    void PutDword(const BYTE* data, std::size_t nameLength) {
        const unsigned long number = static_cast<unsigned long>(data[0]) | data[1] << 8 |
                                     data[2] << 16 | static_cast<unsigned long>(data[3]) << 24;
        const bool padded = nameLength + std::strlen("=dword:00000000") <= kMostLineUnits;
        char digits[16];
        std::snprintf(digits, sizeof digits, padded ? "dword:%08lx" : "dword:%lx", number);
        file_.PutAscii(digits);
    }

    // hex:01,02,... (REG_BINARY) or hex(TYPE):..., wrapped as the registry editor wraps it.
    void PutHex(const WalkedValue& value) {
        char head[24];
        if (value.type == REG_BINARY) {
            std::snprintf(head, sizeof head, "hex:");
        } else {
            std::snprintf(head, sizeof head, "hex(%lx):", static_cast<unsigned long>(value.type));
        }
        file_.PutAscii(head);
        std::size_t column = value.name.size() + 3 + std::char_traits<char>::length(head);
        for (DWORD i = 0; i < value.size; ++i) {
            char byte[4];
            std::snprintf(byte, sizeof byte, "%02x", value.data[i]);
            file_.PutAscii(byte);
            column += 2;
            if (i + 1 == value.size) {
                break;
            }
            file_.Put(u',');
            ++column;
            if (column >= kHexLineEnd) {
                file_.PutAscii("\\\r\n  ");
                column = 2;
            }
        }
    }

    Utf16File& file_;
    std::vector<std::u16string> roots_;
    std::size_t keys_ = 0;
};

// The header, the keys and the values; why they could not all be written, or empty.
std::string WriteRegFileTo(Utf16File& file) {
    file.PutAscii("Windows Registry Editor Version 5.00\r\n");
    ExportWriter writer(file);
    WalkRegistry(writer);
    writer.Finish();
    file.PutAscii("\r\n");
    if (!file.Finish()) {
        return file.error();
    }
    // The CR of the line end is not the line's.
    if (file.LongestLine() - 1 > kMostLineUnits) {
        return "a name is too long for a line of " + std::to_string(kMostLineUnits) +
               " UTF-16 units";
    }
    return "";
}

} // namespace

std::string WriteRegFile(std::FILE* file) {
    Utf16File text(file);
    return WriteRegFileTo(text);
}

std::string WriteRegFile(std::ostream& stream) {
    Utf16File text(stream);
    return WriteRegFileTo(text);
}

} // namespace engine
