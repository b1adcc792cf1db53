// Handles the stand-ins make up for what they hand out (device contexts, fonts, mutexes, ...):
// unique values with a name for the call log. Reset forgets them.
#pragma once

#include <string>

namespace fake {

// "font" gives "font#1", then "font#2", ...
void* NewHandle(const std::string& kind);
// The same handle for the same name every time ("stock#13").
void* NamedHandle(const std::string& name);
// The handle's name, "null", or its value in hexadecimal when no stand-in made it.
std::string HandleName(const void* handle);

} // namespace fake
