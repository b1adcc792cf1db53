// The recording side of the host stand-in: every stand-in function appends its call here, and
// a test may script the answer of any one call.
#pragma once

#include "win/base.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fake {

struct Call {
    std::string function;
    std::vector<std::string> arguments;
    // "RegCloseKey(hkey#1)"
    std::string ToString() const;
};

// Appends the call to the log and returns the answer a test scripted for it, if any.
// Every stand-in function calls this exactly once per call, first thing.
std::optional<std::int64_t> Called(const char* function, std::vector<std::string> arguments);

const std::vector<Call>& Calls();
// The logged calls as strings, all of them or those of the named functions only.
std::vector<std::string> CallStrings();
std::vector<std::string> CallStrings(const std::vector<std::string>& functions);
int CountCalls(const std::string& function);

// The nth call of the function from now on (1: the next one) answers value instead of doing
// its work. What a stand-in makes of the value is its own: an error code, a null handle, ...
void ScriptAnswer(const std::string& function, int nth, std::int64_t value);
// Every call of the function from now on answers value.
void ScriptAnswerAlways(const std::string& function, std::int64_t value);

// Forgets the log and the scripts and runs every stand-in's own reset.
void Reset();
// Stand-ins with state register their reset here, from a static initialiser.
bool OnReset(std::function<void()> reset);

// Argument formatting shared by the stand-ins.
std::string Text(const WCHAR* text);  // quoted, in UTF-8, or null
std::string Hex(std::uint64_t value); // "0x20019"
std::string Dec(std::int64_t value);
std::string Pointer(const void* pointer); // "null" or "ptr"

} // namespace fake
