/*
 * Converts the UTF-8 path to wide characters, so names outside the code page open too.
 */
#include "system/OutputFile.h"

#include "host/WideText.h"

namespace scan {

std::FILE* OpenOutputFile(const std::string& path) {
    return _wfopen(host::WideFromUtf8(path).c_str(), L"wb");
}

} // namespace scan
