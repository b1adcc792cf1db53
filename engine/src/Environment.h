// The process's environment, as the system keeps it.
#pragma once

#include <optional>
#include <string>

namespace engine {

// The UTF-8 value of the variable, its name in UTF-8; Windows finds a name in any letter case.
std::optional<std::string> EnvironmentValue(const std::string& name);

} // namespace engine
