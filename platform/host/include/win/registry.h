// Registry stand-in declarations: RegOpenKeyExW, RegEnumKeyExW, RegQueryValueExW, RegCloseKey.
#pragma once

#include "win/base.h"
