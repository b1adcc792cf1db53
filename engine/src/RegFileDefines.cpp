#include "RegFileDefines.h"

#include "RegistryNames.h"

#include "engine/Utf.h"

namespace engine::regfile {

Defines::Defines(const std::vector<std::pair<std::string, std::string>>& given) {
    defines_.reserve(given.size());
    for (const auto& [name, value] : given) {
        defines_.emplace_back(FromUtf8(name), FromUtf8(value));
    }
}

const std::u16string* Defines::Find(std::u16string_view name) const {
    for (auto define = defines_.rbegin(); define != defines_.rend(); ++define) {
        if (registry::SameName(define->first, name)) {
            return &define->second;
        }
    }
    return nullptr;
}

} // namespace engine::regfile
