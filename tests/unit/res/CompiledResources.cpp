/*
 * Loads the compiled resource file on first use and keeps it for the program's life, so pointers
 * from Lookup into that set stay valid.
 */
#include "CompiledResources.h"

#include "engine/Utf.h"

namespace resources {

const std::vector<Resource>& CompiledResources() {
    static const std::vector<Resource> set = ReadResourceFile(ReadFileBytes(TAVRINO_RES_FILE));
    return set;
}

const Resource* Lookup(const std::vector<Resource>& set, std::uint16_t type, std::uint16_t name) {
    for (const Resource& resource : set) {
        if (resource.type == NameOrOrdinal::Ordinal(type) &&
            resource.name == NameOrOrdinal::Ordinal(name)) {
            return &resource;
        }
    }
    return nullptr;
}

std::string Printable(const std::u16string& text) {
    std::string out;
    std::u16string run;
    for (char16_t unit : text) {
        if (unit == 0) {
            // Text collects in run up to each zero, so "a", zero, "b" gives a\0b, the unterminated
            // rest being added at the end.
            out += engine::ToUtf8(run) + "\\0";
            run.clear();
        } else {
            run.push_back(unit);
        }
    }
    return out + engine::ToUtf8(run);
}

} // namespace resources
