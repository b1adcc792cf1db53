// The named mutex, the last error, sleeping, the end of the process and the module's
// resources, recorded with their arguments.
#include "fake/Kernel.h"
#include "fake/CallLog.h"
#include "fake/Handles.h"

#include <windows.h>

#include <deque>
#include <map>

namespace {

struct KernelState {
    DWORD lastError = 0;
    std::deque<fake::MutexOutcome> mutexOutcomes;
    std::map<UINT, std::u16string> strings;
};

KernelState& TheKernel() {
    static KernelState state;
    return state;
}

// A Reset also drops mutex outcomes that were never used and the resource strings.
[[maybe_unused]] const bool kResetRegistered = fake::OnReset([] { TheKernel() = KernelState(); });

// A resource name is a number in the low word of the pointer, or a text.
std::string ResourceName(LPCWSTR name) {
    const std::uintptr_t value = reinterpret_cast<std::uintptr_t>(name);
    // Number 101 is logged as 101. A null name falls in the number range too, so it is logged as 0
    // and never read as text.
    return value <= 0xFFFF ? fake::Dec(static_cast<std::int64_t>(value)) : fake::Text(name);
}

} // namespace

HANDLE CreateMutexW(LPSECURITY_ATTRIBUTES attributes, BOOL initialOwner, LPCWSTR name) {
    fake::Called("CreateMutexW",
                 {fake::Pointer(attributes), fake::Dec(initialOwner), fake::Text(name)});
    KernelState& state = TheKernel();
    // With no outcome queued the mutex is created and the last error is 0.
    fake::MutexOutcome outcome = {true, 0};
    if (!state.mutexOutcomes.empty()) {
        outcome = state.mutexOutcomes.front();
        state.mutexOutcomes.pop_front();
    }
    // Set on success as well, because a caller learns from the last error that a named mutex
    // already existed although it got a handle.
    state.lastError = outcome.lastError;
    return outcome.handle ? fake::NewHandle("mutex") : NULL;
}

BOOL CloseHandle(HANDLE object) {
    // The name stays registered after closing, so a later use of the handle is still logged by
    // name.
    fake::Called("CloseHandle", {fake::HandleName(object)});
    return TRUE;
}

DWORD GetLastError() {
    fake::Called("GetLastError", {});
    // Reading does not clear the error; it stays until SetLastError, CreateMutexW or a Reset
    // changes it.
    return TheKernel().lastError;
}

void SetLastError(DWORD error) {
    fake::Called("SetLastError", {fake::Dec(error)});
    TheKernel().lastError = error;
}

void Sleep(DWORD milliseconds) {
    fake::Called("Sleep", {fake::Dec(milliseconds)});
}

void ExitProcess(UINT exitCode) {
    fake::Called("ExitProcess", {fake::Hex(exitCode)});
    // The real function does not return, so an exception carries the exit code out to the test and
    // the code after the call does not run. Unlike a real process end, unwinding to the test's
    // handler runs destructors on the way.
    throw fake::ProcessExit{exitCode};
}

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
    const std::string resource = ResourceName(name);
    if (auto answer =
            fake::Called("FindResourceW", {fake::Pointer(module), resource, ResourceName(type)})) {
        // A scripted 0 stands for a resource that was not found, which LoadResource then turns
        // into null.
        return reinterpret_cast<HRSRC>(static_cast<std::intptr_t>(*answer));
    }
    // The type is logged but is not part of the handle's name, so resources of two types with one
    // name share a handle.
    return static_cast<HRSRC>(fake::NamedHandle("resource#" + resource));
}

// Null for a resource that was not found; the template is only handed on, never read.
HGLOBAL LoadResource(HMODULE module, HRSRC resource) {
    fake::Called("LoadResource", {fake::Pointer(module), fake::HandleName(resource)});
    if (!resource) {
        return NULL;
    }
    // The name builds on the resource's: resource#101 becomes loaded-resource#101, so the log
    // shows which resource was handed on.
    return fake::NamedHandle("loaded-" + fake::HandleName(resource));
}

int LoadStringW(HINSTANCE module, UINT id, LPWSTR buffer, int bufferUnits) {
    if (auto answer =
            fake::Called("LoadStringW", {fake::Pointer(module), fake::Dec(id),
                                         fake::Pointer(buffer), fake::Dec(bufferUnits)})) {
        return static_cast<int>(*answer);
    }
    auto found = TheKernel().strings.find(id);
    // An unknown id, or a buffer without room for even the zero, answers 0 and leaves the buffer
    // untouched.
    if (found == TheKernel().strings.end() || bufferUnits <= 0) {
        return 0;
    }
    const std::u16string& text = found->second;
    // One unit is kept for the closing zero: a text of 5 units in a buffer of 4 copies 3, puts the
    // zero at index 3 and returns 3.
    const int copied = std::min(static_cast<int>(text.size()), bufferUnits - 1);
    text.copy(buffer, copied);
    buffer[copied] = 0;
    return copied;
}

namespace fake {

void ScriptCreateMutex(const std::vector<MutexOutcome>& outcomes) {
    // Replaces outcomes still waiting; each CreateMutexW call then takes one from the front.
    TheKernel().mutexOutcomes.assign(outcomes.begin(), outcomes.end());
}

void SetResourceString(UINT id, const std::u16string& text) {
    TheKernel().strings[id] = text;
}

} // namespace fake
