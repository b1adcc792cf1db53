/*
 * Reads environment variables as UTF-8, growing the buffer until the value fits.
 */
#include "Environment.h"

#include "engine/WideText.h"

#include <windows.h>

namespace engine {

std::optional<std::string> EnvironmentValue(const std::string& name) {
    const std::wstring wide = WideFromUtf8(name);
    std::wstring value(256, L'\0');
    for (;;) {
        // An empty variable also returns 0, so an error left from an earlier call would make it
        // look missing.
        SetLastError(ERROR_SUCCESS);
        const DWORD units =
            GetEnvironmentVariableW(wide.c_str(), value.data(), static_cast<DWORD>(value.size()));
        if (units == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND) {
            return std::nullopt;
        }
        // Success counts no terminator, but a short buffer gives the size with it: 300 characters
        // return 301, and the next round fits.
        if (units < value.size()) {
            value.resize(units);
            return Utf8FromWide(value);
        }
        value.resize(units);
    }
}

} // namespace engine
