// tavrino-scan --boot: the driver instances the device manager starts at boot.
#pragma once

#include <ostream>

namespace scan {

// Does to the registry what the device manager does at boot with the drivers of
// HKEY_LOCAL_MACHINE\Drivers\BuiltIn (BuiltInDrivers.h): each in turn gets the key
// Drivers\Active\NN, numbered from one past the highest all-digit name of up to nine digits
// already there (01 when there is none; a number whose key exists is passed over), holding
// "Key" = "Drivers\BuiltIn\<subkey>" and, for a three-character "Prefix", "Name": the prefix,
// the driver's "Index" or else the lowest of 1 to 9, then 0, that the prefix has free, and ":".
// Names of the Active keys already there count as taken, and those keys stay as they are.
// A driver whose explicit name is taken is not started, as on the device, but uses its number.
// An Index above 9, all ten taken or a prefix of another length leave the driver without a
// name. Every driver that asked for a name and got none, or is not started, is noted on notes,
// one line each. That there is no Drivers\BuiltIn goes to err, and so does, with false, why a
// key cannot be written.
bool StartBuiltInDrivers(std::ostream& notes, std::ostream& err);

} // namespace scan
