#include "RegistryPath.h"

#include <cstdint>

namespace engine::registry {

PathNames::PathNames(std::u16string_view path) {
    std::size_t begin = !path.empty() && path[0] == u'\\' ? 1 : 0;
    std::size_t end = path.size();
    if (end > begin + 1 && path[end - 1] == u'\\') {
        --end;
    }
    rest_ = path.substr(begin, end - begin);
    if (rest_.empty()) {
        return;
    }
    // Loops without an early end, which the compiler does many units at a time.
    const char16_t* units = rest_.data();
    std::size_t separators = 0;
    std::uint16_t doubled = 0;
    for (std::size_t i = 0; i < rest_.size(); ++i) {
        separators += units[i] == u'\\' ? 1 : 0;
    }
    for (std::size_t i = 0; i + 1 < rest_.size(); ++i) {
        doubled |= static_cast<std::uint16_t>((units[i] == u'\\') & (units[i + 1] == u'\\'));
    }
    count_ = separators + 1;
    valid_ = doubled == 0 && rest_.front() != u'\\' && rest_.back() != u'\\';
}

bool PathNames::Next(std::u16string_view& name) {
    if (!valid_ || done_ || rest_.empty()) {
        return false;
    }
    const std::size_t separator = rest_.find(u'\\');
    name = rest_.substr(0, separator);
    if (separator == std::u16string_view::npos) {
        done_ = true;
    } else {
        rest_.remove_prefix(separator + 1);
    }
    return true;
}

} // namespace engine::registry
