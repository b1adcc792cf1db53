// What must hold of a port list after a scan, whatever the registry held or failed to give.
#pragma once

#include "ReferenceScan.h"

#include "ports/PortList.h"

// Every entry's texts end where their length says, and each entry is either a driver port
// (its name begins with "COM" in any case) or a Bluetooth port (":" last, "Bluetooth").
// Gives the list as rows.
PortRows CheckedRows(const PortList& list);

// The list is the full one with some ports left out or with their description lost: what a
// failure in the middle of a scan may cost, and no more.
bool IsPartOf(const PortRows& rows, const PortRows& full);
