#include "RegFileParser.h"

#include "RegFileConditions.h"
#include "RegFileIncludes.h"
#include "RegistryNames.h"
#include "RegistryPath.h"

#include "engine/Utf.h"

#include <optional>

namespace engine::regfile {
namespace {

using namespace std::string_view_literals;

struct RootName {
    std::u16string_view name;
    HKEY root;
};

const RootName kRoots[] = {
    {u"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},
    {u"HKCR", HKEY_CLASSES_ROOT},
    {u"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
    {u"HKCU", HKEY_CURRENT_USER},
    {u"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
    {u"HKLM", HKEY_LOCAL_MACHINE},
    {u"HKEY_USERS", HKEY_USERS},
    {u"HKU", HKEY_USERS},
};

// The root of a key name; `path` is left holding what is below it.
HKEY ParseKeyName(const RegFileLines& lines, std::u16string_view name, std::u16string_view& path) {
    const std::size_t separator = name.find(u'\\');
    const std::u16string_view rootName = name.substr(0, separator);
    HKEY root = NULL;
    for (const RootName& known : kRoots) {
        if (registry::SameName(rootName, known.name)) {
            root = known.root;
            break;
        }
    }
    if (!root) {
        Fail(lines, "unknown root key \"" + ToUtf8(std::u16string(rootName)) + "\"");
    }
    path =
        separator == std::u16string_view::npos ? std::u16string_view() : name.substr(separator + 1);
    const registry::PathNames names(path);
    if (separator != std::u16string_view::npos &&
        (path.empty() || path.front() == u'\\' || path.back() == u'\\' || !names.Valid())) {
        Fail(lines, "empty key name in the path");
    }
    if (names.Count() > registry::kMostKeyDepth) {
        Fail(lines, "key path deeper than " + std::to_string(registry::kMostKeyDepth) + " levels");
    }
    return root;
}

// `"name"` with escapes, or `@` for the default value; `rest` is what follows the `=`. The name
// is read where the line holds it, or into unescaped, whose memory is used again, when it has
// escapes. False for a malformed name.
bool ParseValueName(std::u16string_view line, std::u16string_view& rest, std::u16string_view& name,
                    std::u16string& unescaped) {
    std::size_t end = 1;
    bool escapes = false;
    if (line.front() == u'"') {
        // Most names hold no backslash: the first quote after the opening one closes them.
        end = line.find(u'"', 1);
        escapes = line.substr(1, end == std::u16string_view::npos ? end : end - 1).find(u'\\') !=
                  std::u16string_view::npos;
        for (end = escapes ? 1 : end; escapes && end < line.size() && line[end] != u'"';) {
            end += line[end] == u'\\' ? 2 : 1;
        }
        if (end >= line.size()) {
            return false;
        }
        ++end;
    }
    std::u16string_view after = Trim(line.substr(end));
    if (after.empty() || after.front() != u'=') {
        return false;
    }
    rest = Trim(after.substr(1));
    name = line.front() == u'@' ? std::u16string_view() : line.substr(1, end - 2);
    if (escapes) {
        unescaped.clear();
        AppendUnescaped(name, unescaped);
        name = unescaped;
    }
    return true;
}

// Hex data and lists go on over further lines, which take the place of this one.
bool MayGoOnOverLines(std::u16string_view data) {
    return StartsWithNoCase(data, u"hex"sv) || StartsWithNoCase(data, u"multi_sz:"sv);
}

const std::size_t kKeptDataBytes = 64 * 1024;

// A header is only ever the first line.
bool LooksLikeAHeader(std::u16string_view line) {
    return StartsWithNoCase(line, u"regedit"sv) ||
           StartsWithNoCase(line, u"windows registry editor"sv);
}

class Parser {
public:
    Parser(RegFileLines& lines, Reading& reading)
        : lines_(lines), changes_(reading.changes), reading_(reading),
          conditions_(reading.defines) {}

    void Run() {
        std::u16string_view line;
        bool empty = true;
        while (lines_.Next(line)) {
            line = Trim(line);
            empty = empty && (line.empty() || line.front() == u';');
            if (!lines_.HasHeader() && Directive(line)) {
                continue;
            }
            if (line.empty() || line.front() == u';' || !conditions_.Active()) {
                continue;
            } else if (line.front() == u'[') {
                KeyLine(line);
            } else if (line.front() == u'"' || line.front() == u'@') {
                ValueLine(line);
            } else if (!lines_.HasHeader() && LooksLikeAHeader(line)) {
                Fail(lines_,
                     lines_.Number() == 1 ? kUnknownHeader : "a header after the first line");
            } else {
                Fail(lines_, "not a key, a value or a comment");
            }
        }
        conditions_.Finish();
        if (empty) {
            Empty();
        }
    }

private:
    // An export that holds nothing was cut short or failed to be written; a device tool's file
    // may be a placeholder.
    void Empty() {
        if (lines_.HasHeader()) {
            throw ParseError{0, "the export is empty: nothing after its header"};
        }
        Warn(reading_, 0, "nothing loaded: the file is empty");
    }

    // IF, ELSE, ENDIF and #include, of a file without a header.
    bool Directive(std::u16string_view line) {
        if (conditions_.Take(line, lines_)) {
            return true;
        }
        if (!IsIncludeLine(line)) {
            return false;
        }
        if (conditions_.Active()) {
            IncludeFile(lines_, line, reading_);
        }
        return true;
    }

    void KeyLine(std::u16string_view line) {
        if (line.back() != u']') {
            Fail(lines_, "key line without its closing ]");
        }
        std::u16string_view name = line.substr(1, line.size() - 2);
        const bool remove = !name.empty() && name.front() == u'-';
        std::u16string_view path;
        const HKEY root = ParseKeyName(lines_, remove ? name.substr(1) : name, path);
        if (remove && path.empty()) {
            Fail(lines_, "a root key cannot be deleted");
        }
        reading_.section = Section{root, remove};
        if (remove) {
            changes_.DeleteKey(root, path);
            return;
        }
        changes_.SetKey(root, path);
        if (reading_.reportWarnings && reading_.options.keySet) {
            reading_.options.keySet(root, path);
        }
    }

    void ValueLine(std::u16string_view line) {
        if (!reading_.section) {
            Fail(lines_, "value before any key");
        }
        if (reading_.section->deleted) {
            Fail(lines_, "value under a deleted key");
        }
        std::u16string_view rest;
        std::u16string_view name;
        if (!ParseValueName(line, rest, name, name_)) {
            Fail(lines_, "malformed value name");
        }
        if (MayGoOnOverLines(rest) && name.data() != name_.data()) {
            name_.assign(name);
            name = name_;
        }
        ParseValueData(lines_, rest, value_);
        if (value_.remove) {
            changes_.DeleteValue(name);
        } else {
            changes_.SetValue(name, value_);
        }
        // The data of the next value would otherwise be read into room as large as this one's.
        if (value_.bytes.capacity() > kKeptDataBytes) {
            std::vector<BYTE>().swap(value_.bytes);
        }
        if (value_.unescaped.capacity() * 2 > kKeptDataBytes) {
            std::u16string().swap(value_.unescaped);
        }
        if (name_.capacity() * 2 > kKeptDataBytes) {
            std::u16string().swap(name_);
        }
    }

    RegFileLines& lines_;
    Changes& changes_;
    Reading& reading_;
    Conditions conditions_;
    ValueData value_;
    std::u16string name_; // a name with escapes, or one its data's lines outlive
};

} // namespace

void Warn(const Reading& reading, int line, const std::string& text) {
    if (reading.reportWarnings && reading.options.warn) {
        reading.options.warn(reading.files.back().path +
                             (line == 0 ? "" : ":" + std::to_string(line)) + ": warning: " + text);
    }
}

void Fail(const RegFileLines& lines, const std::string& message) {
    throw ParseError{lines.Number(), message};
}

// The text between escapes goes in whole.
void AppendUnescaped(std::u16string_view text, std::u16string& out) {
    std::size_t from = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'\\' && (text[i + 1] == u'\\' || text[i + 1] == u'"')) {
            out.append(text.substr(from, i - from));
            from = ++i;
        }
    }
    out.append(text.substr(from));
}

std::u16string Unescape(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    AppendUnescaped(text, out);
    return out;
}

bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char16_t c = text[i] >= u'A' && text[i] <= u'Z' ? text[i] + 0x20 : text[i];
        if (c != prefix[i]) {
            return false;
        }
    }
    return true;
}

void ParseRegFile(RegFileLines& lines, Reading& reading) {
    Parser(lines, reading).Run();
}

} // namespace engine::regfile
