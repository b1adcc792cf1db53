// Callers compiled against the Windows headers reach a system function through its import
// slot, __imp__NAME@BYTES. Defining that slot here, in a library linked before the system's
// import libraries, sends the program's calls to the device's answer instead, while the
// program's objects still call the function by its own name.
#pragma once

#include <windows.h>

static_assert(sizeof(void*) == 4, "the slots are named as on i686");

#define TAVRINO_DEVICE_IMPORT(name, bytes, replacement)                                            \
    extern "C" {                                                                                   \
    extern decltype(&replacement) const deviceImport_##name __asm__("__imp__" #name "@" #bytes);   \
    decltype(&replacement) const deviceImport_##name = &replacement;                               \
    }

namespace shell {

// The system's own function, which the slot no longer leads to.
template <typename Function> Function SystemFunction(const wchar_t* module, const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(module), name)));
}

} // namespace shell
