/*
 * Holds the one registry state that the API functions and the test functions share, and turns HKEY
 * values into keys. A value is tried first as a root, by its number, and then as an issued handle,
 * by lookup in the handle map. Both routes end in a shared pointer, so an open handle keeps its
 * key alive after the key has left the tree.
 */
#include "RegistryState.h"

#include "fake/CallLog.h"

namespace fake::registry {
namespace {

const char* const kRootNames[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE",
                                  "HKEY_USERS"};
const ULONG_PTR kFirstRoot = 0x80000000;
const ULONG_PTR kRootCount = 4;

// Far from the roots and from null; steps of 4 as real handles go.
ULONG_PTR nextHandle = 0x1000;

// Gives the root's place in both kRootNames and State::roots, or -1. HKEY_LOCAL_MACHINE is
// 0x80000002 and gives 2, so the names must stay in the order of the root numbers.
int RootIndex(HKEY key) {
    const ULONG_PTR value = reinterpret_cast<ULONG_PTR>(key);
    return value >= kFirstRoot && value < kFirstRoot + kRootCount
               ? static_cast<int>(value - kFirstRoot)
               : -1;
}

// A reset drops trees, handles, counts and pending resizes together. nextHandle is outside State
// and runs on, so a handle kept from before the reset matches no new one.
[[maybe_unused]] const bool registered = OnReset([] { TheState() = State(); });

} // namespace

State::State() {
    for (auto& root : roots) {
        root = std::make_shared<Key>();
    }
}

State& TheState() {
    static State state;
    return state;
}

std::shared_ptr<Key> RootKey(HKEY key) {
    const int index = RootIndex(key);
    return index < 0 ? nullptr : TheState().roots[index];
}

OpenKey* FindHandle(HKEY key) {
    auto handle = TheState().handles.find(reinterpret_cast<ULONG_PTR>(key));
    return handle == TheState().handles.end() ? nullptr : &handle->second;
}

std::shared_ptr<Key> ResolveKey(HKEY key) {
    if (std::shared_ptr<Key> root = RootKey(key)) {
        return root;
    }
    OpenKey* handle = FindHandle(key);
    return handle ? handle->key : nullptr;
}

HKEY IssueHandle(OpenKey openKey) {
    const ULONG_PTR value = nextHandle;
    nextHandle += 4;
    TheState().handles[value] = std::move(openKey);
    return reinterpret_cast<HKEY>(value);
}

std::string KeyArgument(HKEY key) {
    const int index = RootIndex(key);
    if (index >= 0) {
        return kRootNames[index];
    }
    OpenKey* handle = FindHandle(key);
    return handle ? "hkey:" + handle->path : "hkey:?";
}

} // namespace fake::registry
