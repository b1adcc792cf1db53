// The host's UTF-16 and UTF-8 conversions (host/Utf.h), by the names the tests know them by.
#pragma once

#include "host/Utf.h"

namespace fake {

using host::FromUtf8;
using host::ToUtf8;

} // namespace fake
