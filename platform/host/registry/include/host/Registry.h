// The host's in-memory registry, from which the host platforms answer RegOpenKeyExW,
// RegEnumKeyExW, RegQueryValueExW, RegCloseKey, RegCreateKeyExW and RegSetValueExW.
// host/RegFile.h fills it from exports.
#pragma once

namespace host {

// Empties the four roots and forgets every open handle.
void ClearRegistry();

} // namespace host
