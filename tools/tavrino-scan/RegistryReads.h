// Reads of the registry for the boot run, through the Win32 functions and with the device's
// limits: key names of up to 255 characters, values only of the type the device reads them as.
#pragma once

#include "ports/RegistryKey.h"

#include <windows.h>

#include <optional>
#include <string>

namespace scan {

enum class SubkeyRead { kNamed, kNameTooLong, kEnd };

// The name of the subkey at the index of the enumeration.
SubkeyRead ReadSubkeyName(HKEY parent, DWORD index, std::u16string& name);
// Opens the subkey for reading; returns the registry's code.
LONG OpenSubkey(HKEY parent, const std::u16string& name, RegistryKey& key);

// Nothing when the value is missing or not a REG_DWORD of four bytes.
std::optional<DWORD> ReadDword(HKEY key, LPCWSTR name);
// The text of a REG_SZ value up to its first null; nothing when missing or of another type.
std::optional<std::u16string> ReadSz(HKEY key, LPCWSTR name);
// Any value taken as text, as the port scan reads a device name.
std::optional<std::u16string> ReadAsText(HKEY key, LPCWSTR name);

} // namespace scan
