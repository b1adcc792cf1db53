#include "selection/TableOrder.h"

#include <utility>

namespace scan {
namespace {

// The end of a text sorts first; beyond ASCII, units keep their own order.
std::pair<int, int> SortKey(WCHAR unit) {
    if (unit >= u'0' && unit <= u'9') {
        return {2, unit};
    }
    if ((unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z')) {
        return {3, unit | 0x20};
    }
    if (unit == 0) {
        return {0, 0};
    }
    return {unit < 0x80 ? 1 : 4, unit};
}

// The platform's word order passes over hyphens and apostrophes at first.
bool IsPassedOver(WCHAR unit) {
    return unit == u'-' || unit == u'\'';
}

LPCWSTR SkipPassedOver(LPCWSTR text) {
    while (IsPassedOver(*text)) {
        ++text;
    }
    return text;
}

int CountPassedOver(LPCWSTR text) {
    int count = 0;
    for (; *text; ++text) {
        count += IsPassedOver(*text) ? 1 : 0;
    }
    return count;
}

} // namespace

bool ComesBeforeInTable(LPCWSTR left, LPCWSTR right) {
    const LPCWSTR leftStart = left;
    const LPCWSTR rightStart = right;
    for (;; ++left, ++right) {
        left = SkipPassedOver(left);
        right = SkipPassedOver(right);
        const std::pair<int, int> leftKey = SortKey(*left);
        const std::pair<int, int> rightKey = SortKey(*right);
        if (leftKey != rightKey) {
            return leftKey < rightKey;
        }
        if (*left == 0) {
            // Alike but for what was passed over: the plainer text first.
            return CountPassedOver(leftStart) < CountPassedOver(rightStart);
        }
    }
}

} // namespace scan
