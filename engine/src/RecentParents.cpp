#include "RecentParents.h"

#include "engine/Utf.h"

#include <new>

namespace engine::registry {

// One `\` at the start and one at the end name nothing; any other empty name finds nothing.
Key* RecentParents::Find(Key& from, const char16_t* path) {
    const char16_t* const units = path[0] == u'\\' ? path + 1 : path;
    std::u16string_view rest(units, UnitsBeforeNull(units));
    if (rest.empty()) {
        return &from;
    }
    if (rest.back() == u'\\') {
        rest.remove_suffix(1);
        if (rest.empty()) {
            return nullptr;
        }
    }
    const std::size_t separator = rest.rfind(u'\\');
    if (separator == std::u16string_view::npos) {
        return from.Subkey(rest);
    }
    const std::u16string_view parentPath = rest.substr(0, separator);
    const std::u16string_view name = rest.substr(separator + 1);
    if (parentPath.empty() || name.empty() || parentPath.front() == u'\\' ||
        parentPath.back() == u'\\') {
        return nullptr;
    }
    Key* parent = ParentAt(from, parentPath);
    return parent ? parent->Subkey(name) : nullptr;
}

Key* RecentParents::ParentAt(Key& from, std::u16string_view path) {
    Parent* oldest = &parents_[0];
    for (Parent& parent : parents_) {
        if (parent.key && parent.from == &from && parent.path.size() == path.size() &&
            SameUnits(parent.path.data(), path.data(), path.size())) {
            parent.used = ++uses_;
            return parent.key;
        }
        oldest = parent.used < oldest->used ? &parent : oldest;
    }
    Key* key = FindKey(from, path);
    if (!key || path.size() > kMostKeptUnits) {
        return key;
    }
    try {
        oldest->path.assign(path);
    } catch (const std::bad_alloc&) {
        return key; // found as before, only not kept
    }
    oldest->from = &from;
    oldest->key = key;
    oldest->used = ++uses_;
    return key;
}

void RecentParents::Forget() {
    for (Parent& parent : parents_) {
        parent.from = nullptr;
        parent.key = nullptr;
        parent.used = 0;
    }
}

RecentParents& TheRecentParents() {
    static RecentParents* const parents = new RecentParents;
    return *parents;
}

} // namespace engine::registry
