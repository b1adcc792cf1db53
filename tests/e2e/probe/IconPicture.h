// Whether two icon handles show the same picture: icon handles of one resource differ
// from load to load, so only the pixels can tell.
#pragma once

#include <windows.h>

namespace probe {

bool SamePicture(HICON first, HICON second);

} // namespace probe
