// The scan's registry, for code that works on the same keys beside the scan (tavrino-scan's
// boot run, which starts the drivers as the device manager does before the scan): where the
// scan looks, and the key that closes itself with which it reads. The rest of ports/ beyond
// PortList.h is the scan's own.
#pragma once

#include "ports/RegistryKey.h"
#include "ports/RegistryPaths.h"
