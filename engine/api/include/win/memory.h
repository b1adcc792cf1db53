// Local heap: the one allocator of the product code, so tests can make an allocation fail.
#pragma once

#include "win/base.h"

#include <cstring>

#define LMEM_FIXED 0x0000
#define LMEM_ZEROINIT 0x0040
#define LPTR (LMEM_FIXED | LMEM_ZEROINIT)

HLOCAL LocalAlloc(UINT flags, SIZE_T bytes);
HLOCAL LocalFree(HLOCAL memory);

#define ZeroMemory(block, bytes) std::memset((block), 0, (bytes))
