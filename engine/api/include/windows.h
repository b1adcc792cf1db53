// The Win32 declarations the registry engine answers: enough for the port scan of ports/ to
// run on it, with WCHAR as char16_t, the device's 16-bit units.
#pragma once

#include "win/base.h"
#include "win/error.h"
#include "win/memory.h"
#include "win/registry.h"
#include "win/wcs.h"
