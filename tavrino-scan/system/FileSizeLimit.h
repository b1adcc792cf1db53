// A write past the file size limit (ulimit -f) fails and is told like a full disk, in every
// file the tool writes, instead of ending the tool without a word.
#pragma once

namespace scan {

// For the rest of the run; Windows has no such limit.
void FailWritesPastFileSizeLimit();

} // namespace scan
