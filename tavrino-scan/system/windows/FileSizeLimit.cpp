#include "system/FileSizeLimit.h"

namespace scan {

void FailWritesPastFileSizeLimit() {}

} // namespace scan
