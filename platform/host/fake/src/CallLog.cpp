#include "fake/CallLog.h"

#include "engine/Utf.h"

#include <map>
#include <sstream>

namespace fake {
namespace {

struct Script {
    std::map<int, std::int64_t> byCallNumber;
    std::optional<std::int64_t> always;
};

struct State {
    std::vector<Call> calls;
    std::map<std::string, int> callCounts;
    std::map<std::string, Script> scripts;
};

State& TheState() {
    static State state;
    return state;
}

std::vector<std::function<void()>>& ResetHooks() {
    // Built on first use, so a static initialiser in another source file can register at any time.
    // Kept outside State, or Reset would lose the hooks.
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

} // namespace

std::string Call::ToString() const {
    std::string text = function + "(";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        text += (i ? ", " : "") + arguments[i];
    }
    return text + ")";
}

std::optional<std::int64_t> Called(const char* function, std::vector<std::string> arguments) {
    State& state = TheState();
    state.calls.push_back(Call{function, std::move(arguments)});
    // Counted before the lookup, so the first call is number 1.
    const int number = ++state.callCounts[function];
    auto script = state.scripts.find(function);
    if (script == state.scripts.end()) {
        return std::nullopt;
    }
    auto once = script->second.byCallNumber.find(number);
    // A numbered answer goes before the standing one.
    if (once != script->second.byCallNumber.end()) {
        return once->second;
    }
    return script->second.always;
}

const std::vector<Call>& Calls() {
    return TheState().calls;
}

std::vector<std::string> CallStrings() {
    std::vector<std::string> strings;
    for (const Call& call : Calls()) {
        strings.push_back(call.ToString());
    }
    return strings;
}

// Keeps the order of the calls, not of the names; a name listed twice gives its calls twice.
std::vector<std::string> CallStrings(const std::vector<std::string>& functions) {
    std::vector<std::string> strings;
    for (const Call& call : Calls()) {
        for (const std::string& function : functions) {
            if (call.function == function) {
                strings.push_back(call.ToString());
            }
        }
    }
    return strings;
}

int CountCalls(const std::string& function) {
    auto count = TheState().callCounts.find(function);
    return count == TheState().callCounts.end() ? 0 : count->second;
}

void ScriptAnswer(const std::string& function, int nth, std::int64_t value) {
    // Turns nth into a call number counted since Reset: after two calls, nth 1 is stored under 3.
    TheState().scripts[function].byCallNumber[CountCalls(function) + nth] = value;
}

void ScriptAnswerAlways(const std::string& function, std::int64_t value) {
    TheState().scripts[function].always = value;
}

void Reset() {
    // Cleared before the hooks run, so whatever a hook logs or scripts stays.
    TheState() = State();
    for (const auto& hook : ResetHooks()) {
        hook();
    }
}

bool OnReset(std::function<void()> reset) {
    ResetHooks().push_back(std::move(reset));
    // The constant result lets a static variable's initialiser make the call.
    return true;
}

std::string Text(const WCHAR* text) {
    if (!text) {
        return "null";
    }
    return "\"" + engine::ToUtf8(text) + "\"";
}

std::string Hex(std::uint64_t value) {
    std::ostringstream out;
    out << "0x" << std::hex << value;
    return out.str();
}

std::string Dec(std::int64_t value) {
    return std::to_string(value);
}

std::string Pointer(const void* pointer) {
    return pointer ? "ptr" : "null";
}

} // namespace fake
