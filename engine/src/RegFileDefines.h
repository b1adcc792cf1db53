// The names a .reg file without a header is read with: what decides its IF lines and fills
// $(NAME) in its include paths.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::regfile {

class Defines {
public:
    // NAME, VALUE pairs in UTF-8, in the order given.
    explicit Defines(const std::vector<std::pair<std::string, std::string>>& given);

    // The value of the name, letter case aside, the last one given winning; null when the
    // name is not defined.
    const std::u16string* Find(std::u16string_view name) const;

private:
    std::vector<std::pair<std::u16string, std::u16string>> defines_;
};

} // namespace engine::regfile
