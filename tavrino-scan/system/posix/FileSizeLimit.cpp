/*
 * Ignores SIGXFSZ, so that a write past the limit returns EFBIG.
 */
#include "system/FileSizeLimit.h"

#include <csignal>

namespace scan {

void FailWritesPastFileSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace scan
