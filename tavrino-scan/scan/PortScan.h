// The port scan, run once: each port goes on as the scan adds it, with its details read from
// the keys the scan has open for it when they are asked for, and the walks tell what else the
// tool says of the registry. Nothing of the scan's rules is repeated here.
#pragma once

#include "scan/FoundPorts.h"
#include "scan/SameNamePorts.h"

#include "ports/PortEntry.h"
#include "ports/PortList.h"

#include <ostream>

namespace scan {

struct ScanFindings {
    // Drivers\Active has a subkey: files without one have no running driver.
    bool driverInstances = false;
    // Every port found, by name: those listed more than once.
    SameNamePorts names;
};

// Fills the list from the engine's registry; a section's subkey whose name is too long for the
// scan is told on notes. Raises PortListFailure as Enumerate does.
ScanFindings ScanPorts(PortList& list, bool withDetails, FoundPorts& found, std::ostream& notes);

} // namespace scan
