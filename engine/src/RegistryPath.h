// Key paths: `\`-separated names below a key, read one name at a time without copying.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine::registry {

// Windows keeps keys at most this many levels below a root.
const std::size_t kMostKeyDepth = 512;

// One leading and one trailing `\` are skipped; an empty name anywhere else (a doubled `\`)
// makes the path invalid. An empty path names no key below: the key itself.
class PathNames {
public:
    explicit PathNames(std::u16string_view path);

    bool Valid() const { return valid_; }
    std::size_t Count() const { return count_; }
    // The next name; false after the last.
    bool Next(std::u16string_view& name);

private:
    std::u16string_view rest_;
    bool valid_ = true;
    bool done_ = false;
    std::size_t count_ = 0;
};

} // namespace engine::registry
