/*
 * Splits a registry path into names without copying: the constructor trims and checks the whole
 * path, then Next gives the names from left to right as views into the caller's text, which must
 * outlive them.
 */
#include "RegistryPath.h"

namespace host::registry {

PathNames::PathNames(std::u16string_view path) {
    std::size_t begin = !path.empty() && path[0] == u'\\' ? 1 : 0;
    std::size_t end = path.size();
    // `\` alone is the empty path, but `\\` keeps its second separator and so becomes invalid
    // below.
    if (end > begin + 1 && path[end - 1] == u'\\') {
        --end;
    }
    rest_ = path.substr(begin, end - begin);
    if (rest_.empty()) {
        return;
    }
    count_ = 1;
    for (std::size_t i = 0; i < rest_.size(); ++i) {
        if (rest_[i] != u'\\') {
            continue;
        }
        ++count_;
        if (i == 0 || i + 1 == rest_.size() || rest_[i + 1] == u'\\') {
            valid_ = false;
        }
    }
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

} // namespace host::registry
