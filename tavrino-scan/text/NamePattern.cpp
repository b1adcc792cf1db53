#include "text/NamePattern.h"

#include "engine/Registry.h"

#include <optional>

namespace scan {
namespace {

char16_t Folded(char16_t unit) {
    return engine::FoldedNameUnit(unit);
}

bool IsNegated(std::u16string_view pattern, std::size_t at) {
    return at + 1 < pattern.size() && pattern[at + 1] == u'!';
}

// The ']' that ends the set starting with the '[' at `at` (one right after the '[' or "[!"
// stands for itself); npos when there is none.
std::size_t SetEnd(std::u16string_view pattern, std::size_t at) {
    const std::size_t first = at + 1 + (IsNegated(pattern, at) ? 1 : 0);
    return first < pattern.size() ? pattern.find(u']', first + 1) : std::u16string_view::npos;
}

// Whether the set that starts with the '[' at `at` holds the unit; nothing when it has no end.
std::optional<bool> SetHolds(std::u16string_view pattern, std::size_t at, char16_t unit,
                             std::size_t& end) {
    const bool negated = IsNegated(pattern, at);
    std::size_t item = at + 1 + (negated ? 1 : 0);
    end = SetEnd(pattern, at);
    if (end == std::u16string_view::npos) {
        return std::nullopt;
    }
    bool holds = false;
    while (item < end) {
        if (item + 2 < end && pattern[item + 1] == u'-') {
            holds = holds || (Folded(unit) >= Folded(pattern[item]) &&
                              Folded(unit) <= Folded(pattern[item + 2]));
            item += 3;
        } else {
            holds = holds || Folded(unit) == Folded(pattern[item]);
            ++item;
        }
    }
    return holds != negated;
}

// Whether the pattern item at `at` takes the unit; at moves to the item's last character.
bool ItemTakes(std::u16string_view pattern, std::size_t& at, char16_t unit) {
    if (pattern[at] == u'?') {
        return true;
    }
    if (pattern[at] == u'[') {
        std::size_t end = 0;
        if (const std::optional<bool> holds = SetHolds(pattern, at, unit, end)) {
            at = end;
            return *holds;
        }
    }
    if (pattern[at] == u'\\' && at + 1 < pattern.size()) {
        ++at;
    }
    return Folded(pattern[at]) == Folded(unit);
}

} // namespace

std::string PatternFault(std::u16string_view pattern) {
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] == u'\\') {
            if (at + 1 == pattern.size()) {
                return "ends in a backslash, which takes no character";
            }
            ++at;
        } else if (pattern[at] == u'[') {
            at = SetEnd(pattern, at);
            if (at == std::u16string_view::npos) {
                return "has a '[' without the ']' that ends its set";
            }
        }
    }
    return "";
}

bool MatchesPattern(std::u16string_view pattern, std::u16string_view name) {
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t starP = std::u16string_view::npos;
    std::size_t starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = ++p;
            starN = n;
            continue;
        }
        std::size_t itemEnd = p;
        if (p < pattern.size() && ItemTakes(pattern, itemEnd, name[n])) {
            p = itemEnd + 1;
            ++n;
        } else if (starP != std::u16string_view::npos) {
            // The last star takes one more character; what came before it stays matched.
            p = starP;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') {
        ++p;
    }
    return p == pattern.size();
}

} // namespace scan
