// The parents of the last few paths opened. A program that opens keys by their full path one
// after another, as the port scan opens each driver's key from HKEY_LOCAL_MACHINE, then finds
// each from its parent in one step, not from the root down. Forgotten whenever a key leaves
// the tree, so that no parent kept is one that went.
#pragma once

#include "RegistryTree.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::registry {

class RecentParents {
public:
    // The key at the path below from, as FindKey finds it.
    Key* Find(Key& from, const char16_t* path);
    void Forget();

private:
    struct Parent {
        const Key* from = nullptr;
        std::u16string path; // below from, as it was given
        Key* key = nullptr;
        std::uint64_t used = 0;
    };
    static const std::size_t kKept = 4;
    // A longer path is found from the root each time: no copy of it is kept.
    static const std::size_t kMostKeptUnits = 1024;

    Key* ParentAt(Key& from, std::u16string_view path);

    Parent parents_[kKept];
    std::uint64_t uses_ = 0;
};

// The one registry's, never destroyed: it goes with the process.
RecentParents& TheRecentParents();

} // namespace engine::registry
