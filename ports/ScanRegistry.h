// The scan's registry, for code that works on the same keys beside the scan (tavrino-scan's
// boot run and its reads of each port's details): where the scan looks, and the key that
// closes itself with which it reads. Besides this, code outside ports/ uses PortList.h, its
// entries (PortEntry.h, Text.h) and the scan's observer (PortScanObserver.h).
#pragma once

#include "ports/RegistryKey.h"
#include "ports/RegistryPaths.h"
