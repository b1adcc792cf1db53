/*
 * Turns the decoded lines of a .reg file into a list of registry operations without touching the
 * registry. Run goes through the lines after the header: a key line sets the current section and
 * adds a create or delete, and a value line adds a change under that section. The first fault ends
 * the parse and the operations gathered so far are dropped. Trim and Unescape serve the value
 * parsing too.
 */
#include "RegFileParser.h"

#include "RegistryTree.h"
#include "fake/Utf.h"

#include <optional>

namespace fake::regfile {
namespace {

struct RootName {
    const char16_t* name;
    HKEY root;
};

// Long and short names are both accepted, in any letter case.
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

// The key the values that follow belong to.
struct Section {
    HKEY root = NULL;
    std::u16string path;
    bool deleted = false;
};

// Gives the section for a key name, or the message of what is wrong with it.
std::variant<Section, std::string> ParseKeyName(std::u16string_view name) {
    const std::size_t separator = name.find(u'\\');
    // Without a backslash the separator is npos and substr takes the whole name: "HKCU" is a root
    // alone, with an empty path.
    const std::u16string_view rootName = name.substr(0, separator);
    Section section;
    for (const RootName& root : kRoots) {
        if (registry::SameName(std::u16string(rootName), root.name)) {
            section.root = root.root;
        }
    }
    // NULL still here means no name in the table matched.
    if (!section.root) {
        return "unknown root key \"" + ToUtf8(std::u16string(rootName)) + "\"";
    }
    if (separator == std::u16string_view::npos) {
        return section;
    }
    section.path = name.substr(separator + 1);
    std::optional<registry::Path> path = registry::SplitPath(section.path);
    // "HKCU\" has a separator but nothing after it and is refused, unlike plain "HKCU". A path
    // SplitPath cannot split is refused as well.
    if (section.path.empty() || section.path.front() == u'\\' || section.path.back() == u'\\' ||
        !path) {
        return std::string("empty key name in the path");
    }
    return section;
}

// `"name"` with escapes, or `@` for the default value; `rest` is what follows the `=`.
std::optional<std::u16string> ParseValueName(std::u16string_view line, std::u16string_view& rest) {
    std::size_t end = 1;
    if (line.front() == u'"') {
        while (end < line.size() && line[end] != u'"') {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // name. In "a\"b"= the scan goes from index 2 to 4 and stops at the quote at 5.
            end += line[end] == u'\\' ? 2 : 1;
        }
        // The step of 2 can jump beyond the end, hence >= and not ==.
        if (end >= line.size()) {
            return std::nullopt;
        }
        ++end;
    }
    std::u16string_view after = Trim(line.substr(end));
    if (after.empty() || after.front() != u'=') {
        return std::nullopt;
    }
    rest = Trim(after.substr(1));
    // `end` is just past the closing quote, so end - 2 units lie between the quotes. The default
    // value has the empty name.
    return line.front() == u'@' ? std::u16string() : Unescape(line.substr(1, end - 2));
}

class Parser {
public:
    explicit Parser(const RegFileText& text) : text_(text) {}

    std::variant<std::vector<Operation>, ParseError> Run() {
        for (index_ = 1; index_ < text_.lines.size(); ++index_) {
            const std::u16string_view line = Trim(text_.lines[index_]);
            std::optional<ParseError> fault;
            if (line.empty() || line.front() == u';') {
                continue;
            } else if (line.front() == u'[') {
                fault = KeyLine(line);
            } else if (line.front() == u'"' || line.front() == u'@') {
                fault = ValueLine(line);
            } else {
                fault = Fault("not a key, a value or a comment");
            }
            if (fault) {
                return *fault;
            }
        }
        return operations_;
    }

private:
    ParseError Fault(const std::string& message) const {
        return ParseError{static_cast<int>(index_) + 1, message};
    }

    std::optional<ParseError> KeyLine(std::u16string_view line) {
        if (line.back() != u']') {
            return Fault("key line without its closing ]");
        }
        // The line starts with [ and ends with ], so it has at least two characters and the
        // subtraction cannot wrap.
        std::u16string_view name = line.substr(1, line.size() - 2);
        // A minus right after the bracket, as in [-HKCU\Software\X], deletes the key.
        const bool remove = !name.empty() && name.front() == u'-';
        auto parsed = ParseKeyName(remove ? name.substr(1) : name);
        if (auto* message = std::get_if<std::string>(&parsed)) {
            return Fault(*message);
        }
        section_ = std::get<Section>(parsed);
        // The deleted section stays current, so that a value line after it is reported instead of
        // landing under an earlier key.
        section_->deleted = remove;
        if (remove && section_->path.empty()) {
            return Fault("a root key cannot be deleted");
        }
        Add(remove ? Operation::kDeleteKey : Operation::kCreateKey, u"", ValueData());
        return std::nullopt;
    }

    std::optional<ParseError> ValueLine(std::u16string_view line) {
        if (!section_) {
            return Fault("value before any key");
        }
        if (section_->deleted) {
            return Fault("value under a deleted key");
        }
        std::u16string_view rest;
        std::optional<std::u16string> name = ParseValueName(line, rest);
        if (!name) {
            return Fault("malformed value name");
        }
        // index_ goes by reference: a hex list continued over further lines moves it along, and
        // Run then carries on after the list.
        auto data = ParseValueData(text_, index_, rest);
        if (auto* error = std::get_if<ParseError>(&data)) {
            return *error;
        }
        const ValueData& value = std::get<ValueData>(data);
        Add(value.remove ? Operation::kDeleteValue : Operation::kSetValue, *name, value);
        return std::nullopt;
    }

    // Needs a current section: KeyLine sets one before calling, and ValueLine refuses lines
    // without one.
    void Add(Operation::Kind kind, const std::u16string& name, const ValueData& value) {
        operations_.push_back(
            Operation{kind, section_->root, section_->path, name, value.type, value.bytes});
    }

    const RegFileText& text_;
    std::size_t index_ = 0;
    std::optional<Section> section_;
    std::vector<Operation> operations_;
};

} // namespace

std::u16string_view Trim(std::u16string_view text) {
    const std::size_t begin = text.find_first_not_of(u" \t");
    if (begin == std::u16string_view::npos) {
        return std::u16string_view();
    }
    // A character other than a blank exists here, so find_last_not_of cannot return npos.
    return text.substr(begin, text.find_last_not_of(u" \t") - begin + 1);
}

std::u16string Unescape(std::u16string_view text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool escape = text[i] == u'\\' && i + 1 < text.size() &&
                            (text[i + 1] == u'\\' || text[i + 1] == u'"');
        // For an escape, i moves on to the second character and only that one is kept: C:\\a\b
        // becomes C:\a\b.
        out += text[escape ? ++i : i];
    }
    return out;
}

std::variant<std::vector<Operation>, ParseError> ParseRegFile(const RegFileText& text) {
    return Parser(text).Run();
}

} // namespace fake::regfile
