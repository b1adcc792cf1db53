/*
 * Makes handles that are plain numbers with a readable name, so the call log can be compared as
 * text. NewHandle numbers the handles of a kind, NamedHandle returns the same handle for the same
 * name, and both register it through Make, where HandleName finds the name again. A Reset restarts
 * the numbering. The handles point to no memory and must not be dereferenced.
 */
#include "fake/Handles.h"

#include "fake/CallLog.h"

#include <cstdint>
#include <map>

namespace {

// Far above the small numbers that tests use as window handles.
const std::uintptr_t kFirstHandle = 0x100000;

struct HandleState {
    std::uintptr_t next = kFirstHandle;
    std::map<std::string, int> counts;
    std::map<const void*, std::string> names;
    std::map<std::string, void*> byName;
};

HandleState& TheHandles() {
    static HandleState state;
    return state;
}

[[maybe_unused]] const bool kResetRegistered = fake::OnReset([] { TheHandles() = HandleState(); });

void* Make(const std::string& name) {
    HandleState& state = TheHandles();
    void* handle = reinterpret_cast<void*>(state.next);
    // The step keeps handles distinct: 0x100000, then 0x100010.
    state.next += 0x10;
    state.names[handle] = name;
    state.byName[name] = handle;
    return handle;
}

} // namespace

namespace fake {

void* NewHandle(const std::string& kind) {
    return Make(kind + "#" + Dec(++TheHandles().counts[kind]));
}

void* NamedHandle(const std::string& name) {
    auto found = TheHandles().byName.find(name);
    return found != TheHandles().byName.end() ? found->second : Make(name);
}

std::string HandleName(const void* handle) {
    if (!handle) {
        return "null";
    }
    auto found = TheHandles().names.find(handle);
    if (found != TheHandles().names.end()) {
        return found->second;
    }
    // A handle not made here, such as a small window number, is shown as its value.
    return Hex(reinterpret_cast<std::uintptr_t>(handle));
}

} // namespace fake
