/*
 * The path's bytes go to fopen unchanged, without any conversion.
 */
#include "system/OutputFile.h"

namespace scan {

std::FILE* OpenOutputFile(const std::string& path) {
    return std::fopen(path.c_str(), "wb");
}

} // namespace scan
