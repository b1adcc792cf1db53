// Device registries of any size for the scan to work through: driver instances of every kind
// the scan meets, in a fixed mix, and one Bluetooth port for every eight instances.
#pragma once

#include <cstddef>

// Into the registry stand-in, which should be empty. Of each eight instances five are COM
// ports: one with a friendly name, one whose driver has none, one without "Key", one whose
// "Key" names no key, and one named in lower case whose "Key" begins with a backslash. Of the
// other three, two are other devices (one with a driver, one without) and one has no "Name".
void BuildSyntheticDevice(std::size_t instances);
