#include "RegistryNames.h"

#include "engine/Registry.h"

#include <cstring>

namespace engine::registry {

int CompareNames(std::u16string_view left, std::u16string_view right) {
    const std::size_t common = left.size() < right.size() ? left.size() : right.size();
    // Names set side by side mostly share a start, as a series of keys does: it is passed four
    // units at a time.
    std::size_t i = 0;
    for (; i + 4 <= common; i += 4) {
        std::uint64_t a;
        std::uint64_t b;
        std::memcpy(&a, left.data() + i, sizeof a);
        std::memcpy(&b, right.data() + i, sizeof b);
        if (a != b) {
            break;
        }
    }
    for (; i < common; ++i) {
        if (left[i] == right[i]) {
            continue;
        }
        const char16_t a = FoldName(left[i]);
        const char16_t b = FoldName(right[i]);
        if (a != b) {
            return a < b ? -1 : 1;
        }
    }
    return left.size() == right.size() ? 0 : (left.size() < right.size() ? -1 : 1);
}

// Four units a step.
bool SameUnits(const char16_t* left, const char16_t* right, std::size_t units) {
    std::size_t i = 0;
    for (; i + 4 <= units; i += 4) {
        std::uint64_t a;
        std::uint64_t b;
        std::memcpy(&a, left + i, sizeof a);
        std::memcpy(&b, right + i, sizeof b);
        if (a != b) {
            return false;
        }
    }
    for (; i < units; ++i) {
        if (left[i] != right[i]) {
            return false;
        }
    }
    return true;
}

// FNV-1a over the folded units.
std::uint32_t HashName(std::u16string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char16_t unit : name) {
        hash = (hash ^ FoldName(unit)) * 16777619u;
    }
    return hash;
}

} // namespace engine::registry

namespace engine {

char16_t FoldedNameUnit(char16_t unit) {
    return registry::FoldName(unit);
}

bool SameFoldedName(std::u16string_view left, std::u16string_view right) {
    return registry::SameName(left, right);
}

std::uint32_t FoldedNameHash(std::u16string_view name) {
    return registry::HashName(name);
}

} // namespace engine
