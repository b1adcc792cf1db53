// A small device registry that takes every path of the scan once: a port with a friendly
// name, an instance that is no port, a port without description and two Bluetooth ports.
#pragma once

#include "PortChecks.h"
#include "RegText.h"

#include <string>

inline std::string Instance(const std::string& subkey, const std::string& values) {
    return Section("Drivers\\Active\\" + subkey) + values + "\n";
}

inline std::string BluetoothPort(const std::string& subkey, const std::string& values) {
    return Section("Software\\Microsoft\\Bluetooth\\Serial\\Ports\\" + subkey) + values + "\n";
}

inline const std::string kSmallDevice =
    Section("Drivers\\Serial") + "\"FriendlyName\"=\"Serial Cable\"\n" +
    Instance("01", "\"Name\"=\"COM1:\"\n\"Key\"=\"Drivers\\\\Serial\"") +
    Instance("02", "\"Name\"=\"NFY0:\"") + Instance("03", "\"Name\"=\"COM2:\"") +
    BluetoothPort("1", "\"Port\"=\"COM8\"") + BluetoothPort("2", "\"Port\"=\"COM9\"");

inline const PortRows kSmallDeviceRows = {
    {"COM1:", "Serial Cable"}, {"COM2:", ""}, {"COM8:", "Bluetooth"}, {"COM9:", "Bluetooth"}};
