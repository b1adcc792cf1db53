/*
 * Joins the subkey name to the active driver prefix and opens the result for reading under
 * HKEY_LOCAL_MACHINE.
 */
#include "ports/PortList.h"
#include "ports/RegistryPaths.h"

LONG PortList::OpenActiveDriverKey(LPCWSTR subkeyName, HKEY* key) {
    Text path;
    if (!path.AssignJoined(kActiveDriverPathPrefix, subkeyName)) {
        *key = NULL;
        return ERROR_NOT_ENOUGH_MEMORY;
    }
    return RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.Get(), 0, KEY_READ, key);
}
