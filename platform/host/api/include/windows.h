// The Linux stand-in for the Windows headers, only what the product code uses: the engine's
// declarations (engine/api/include/win) and the window, drawing and kernel calls beside them.
#pragma once

#include "win/base.h"
#include "win/error.h"
#include "win/gdi.h"
#include "win/kernel.h"
#include "win/memory.h"
#include "win/registry.h"
#include "win/user.h"
#include "win/wcs.h"
