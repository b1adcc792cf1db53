// What the port scan should list for the registry as it is now, read plainly through the
// registry functions with the scan's own rules. Used before any failure is scripted.
#pragma once

#include "SerialName.h"

#include <string>
#include <utility>
#include <vector>

// (port name, description), in list order.
using PortRows = std::vector<std::pair<std::u16string, std::u16string>>;

PortRows ReferenceScan();
