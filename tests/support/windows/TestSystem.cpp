/*
 * Answers the tests' questions about the system with wide-character runtime and Win32 calls,
 * turning UTF-8 names into wide text first, or with constants where the answer is fixed.
 */
#include "support/TestSystem.h"

#include "engine/WideText.h"

#include <cerrno>
#include <cstdlib>
#include <direct.h>
#include <process.h>
#include <windows.h>

namespace test_system {

bool MakeUniqueFolder(std::string& pattern) {
    const std::string start = pattern.substr(0, pattern.size() - 6);
    for (unsigned attempt = 0; attempt < 1000; ++attempt) {
        // Process 1234 at attempt 5 gives 1234005, cut to its last six digits, 234005. The attempt
        // number changes the name on a retry.
        const std::string tail = std::to_string(_getpid() * 1000u + attempt);
        const std::string path = start + tail.substr(tail.size() > 6 ? tail.size() - 6 : 0);
        if (_wmkdir(engine::WideFromUtf8(path).c_str()) == 0) {
            pattern = path;
            return true;
        }
        // A taken name is worth another try; another error, such as a missing parent folder, ends
        // the search with errno left for the caller.
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

void SetEnvironment(const char* name, const std::string& value) {
    _wputenv_s(engine::WideFromUtf8(name).c_str(), engine::WideFromUtf8(value).c_str());
}

// An empty value takes the name out.
void UnsetEnvironment(const char* name) {
    _wputenv_s(engine::WideFromUtf8(name).c_str(), L"");
}

bool PermissionsStopReading() {
    return false;
}

std::string IncludedSpelling(std::string written) {
    return written;
}

std::pair<unsigned long long, unsigned long long> FileIdentityOf(const std::string& path) {
    const HANDLE file =
        CreateFileW(engine::WideFromUtf8(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    BY_HANDLE_FILE_INFORMATION information;
    // The query runs only on an opened file, and information is filled in only when it succeeds,
    // so known guards its use below.
    const bool known =
        file != INVALID_HANDLE_VALUE && GetFileInformationByHandle(file, &information);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
    }
    if (!known) {
        return {0, 0};
    }
    // The high half is widened before the shift, as shifting a 32-bit value by 32 is undefined:
    // high 1 and low 2 make 4294967298.
    return {information.dwVolumeSerialNumber,
            (static_cast<unsigned long long>(information.nFileIndexHigh) << 32) |
                information.nFileIndexLow};
}

bool FileNamesIgnoreCase() {
    return true;
}

bool HasNamedPipes() {
    return false;
}

bool MakeNamedPipe(const std::string&) {
    return false;
}

} // namespace test_system
