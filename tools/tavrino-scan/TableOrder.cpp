#include "TableOrder.h"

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

} // namespace

bool ComesBeforeInTable(LPCWSTR left, LPCWSTR right) {
    for (;; ++left, ++right) {
        const std::pair<int, int> leftKey = SortKey(*left);
        const std::pair<int, int> rightKey = SortKey(*right);
        if (leftKey != rightKey || *left == 0 || *right == 0) {
            return leftKey < rightKey;
        }
    }
}

} // namespace scan
