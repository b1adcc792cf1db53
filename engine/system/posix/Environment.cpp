/*
 * Reads an environment variable, telling an unset one (nullopt) from an empty one.
 */
#include "Environment.h"

#include <cstdlib>

namespace engine {

std::optional<std::string> EnvironmentValue(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (!value) {
        return std::nullopt;
    }
    return std::string(value);
}

} // namespace engine
