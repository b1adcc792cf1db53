// The scan's rule for serial device names, stated once for the test-side models of the scan
// (the fuzzer's reference scan, the benchmark's count of required calls), apart from the
// product's own code so that they check it rather than repeat it.
#pragma once

#include <cstddef>
#include <string>

// The first three units are C, O and M, each in either case.
inline bool BeginsWithCom(const std::u16string& name) {
    if (name.size() < 3) {
        return false;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const char16_t unit = name[i] >= u'a' && name[i] <= u'z' ? name[i] - 0x20 : name[i];
        if (unit != u"COM"[i]) {
            return false;
        }
    }
    return true;
}
