// The host's .reg reader (host/RegFile.h), by the names the tests know it by.
#pragma once

#include "host/RegFile.h"

namespace fake {

using host::kMostIncludedBytes;
using host::kMostIncludeDepth;
using host::kMostIncludesRead;
using host::LoadRegFile;
using host::LoadRegText;
using host::LoadRegTexts;
using host::RegFileError;
using host::RegFileOptions;

} // namespace fake
