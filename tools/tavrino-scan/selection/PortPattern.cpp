#include "selection/PortPattern.h"

#include "host/Registry.h"

#include <optional>

namespace scan {
namespace {

char16_t Folded(char16_t unit) {
    return host::FoldedNameUnit(unit);
}

// The set that starts with the '[' at `at`, its end the ']' after it (one right after the '['
// or "[!" stands for itself); nothing when there is no such ']'.
std::optional<bool> SetHolds(std::u16string_view pattern, std::size_t at, char16_t unit,
                             std::size_t& end) {
    std::size_t item = at + 1;
    const bool negated = item < pattern.size() && pattern[item] == u'!';
    item += negated ? 1 : 0;
    end = item < pattern.size() ? pattern.find(u']', item + 1) : std::u16string_view::npos;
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
