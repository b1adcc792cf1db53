// Device registries of any size as regedit exports them: driver instances of every kind the
// scan meets, in a fixed mix, and one Bluetooth port for every eight instances.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

// REGEDIT4 (8-bit) or version 5.00 in UTF-16LE, lines ending in CRLF, keys in name order.
enum class ExportFormat { kRegedit4, kUtf16 };

// Of each eight instances five are COM ports: one with a friendly name, one whose driver has
// none, one without "Key", one whose "Key" names no key, and one named in lower case whose
// "Key" begins with a backslash. Of the other three, two are other devices (one with a
// driver, one without) and one has no "Name".
void WriteSyntheticExport(std::ostream& out, std::size_t instances, ExportFormat format);
std::string SyntheticExport(std::size_t instances, ExportFormat format);
