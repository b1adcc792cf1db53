#include "RegFileConditions.h"

#include "RegFileParser.h"
#include "RegistryNames.h"

namespace engine::regfile {
namespace {

bool IsBlank(char16_t unit) {
    return unit == u' ' || unit == u'\t';
}

// A name or a value is one word, without the marks of the condition.
bool IsWord(std::u16string_view text) {
    for (char16_t unit : text) {
        if (IsBlank(unit) || unit == u'=' || unit == u'!') {
            return false;
        }
    }
    return !text.empty();
}

} // namespace

bool Conditions::Take(std::u16string_view line, const RegFileLines& lines) {
    std::size_t end = 0;
    while (end < line.size() && !IsBlank(line[end])) {
        ++end;
    }
    const std::u16string_view keyword = line.substr(0, end);
    if (registry::SameName(keyword, u"IF")) {
        If(line.substr(end), lines);
    } else if (registry::SameName(keyword, u"ELSE")) {
        Else(lines);
    } else if (registry::SameName(keyword, u"ENDIF")) {
        EndIf(lines);
    } else {
        return false;
    }
    return true;
}

void Conditions::Finish() const {
    if (!blocks_.empty()) {
        throw ParseError{blocks_.back().line, "IF without an ENDIF before the end of the file"};
    }
}

void Conditions::If(std::u16string_view condition, const RegFileLines& lines) {
    if (blocks_.size() == kMostIfDepth) {
        Fail(lines, "IF blocks nested deeper than " + std::to_string(kMostIfDepth));
    }
    const bool holds = Holds(condition, lines);
    blocks_.push_back(Block{lines.Number(), holds, ActiveWithin(blocks_.size()) && holds, false});
}

void Conditions::Else(const RegFileLines& lines) {
    if (blocks_.empty()) {
        Fail(lines, "ELSE without an IF");
    }
    Block& block = blocks_.back();
    if (block.elseSeen) {
        Fail(lines, "a second ELSE for the IF of line " + std::to_string(block.line));
    }
    block.elseSeen = true;
    block.active = ActiveWithin(blocks_.size() - 1) && !block.holds;
}

void Conditions::EndIf(const RegFileLines& lines) {
    if (blocks_.empty()) {
        Fail(lines, "ENDIF without an IF");
    }
    blocks_.pop_back();
}

// NAME [= VALUE] [!]
bool Conditions::Holds(std::u16string_view condition, const RegFileLines& lines) const {
    condition = Trim(condition);
    const bool negated = !condition.empty() && condition.back() == u'!';
    if (negated) {
        condition = Trim(condition.substr(0, condition.size() - 1));
    }
    const std::size_t equals = condition.find(u'=');
    const std::u16string_view name = Trim(condition.substr(0, equals));
    const bool withValue = equals != std::u16string_view::npos;
    const std::u16string_view value = withValue ? Trim(condition.substr(equals + 1)) : u"";
    if (!IsWord(name) || (withValue && !IsWord(value))) {
        Fail(lines, "IF is not IF NAME [= VALUE] [!]");
    }
    const std::u16string* defined = defines_.Find(name);
    const bool holds = defined && (!withValue || registry::SameName(*defined, value));
    return holds != negated;
}

bool Conditions::ActiveWithin(std::size_t outerBlocks) const {
    return outerBlocks == 0 || blocks_[outerBlocks - 1].active;
}

} // namespace engine::regfile
