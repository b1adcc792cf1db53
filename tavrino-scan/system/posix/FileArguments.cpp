/*
 * Hands the arguments back as they came, so it never returns nothing.
 */
#include "system/FileArguments.h"

namespace scan {

std::optional<std::vector<std::string>> ExpandFileArguments(const std::vector<std::string>& files,
                                                            std::ostream&) {
    return files;
}

} // namespace scan
