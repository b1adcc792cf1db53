// Where in the registry, below HKEY_LOCAL_MACHINE, the scan looks.
#pragma once

#include <windows.h>

const WCHAR kActiveDriversPath[] = TEXT("Drivers\\Active");
const WCHAR kActiveDriverPathPrefix[] = TEXT("Drivers\\Active\\");
const WCHAR kBluetoothPortsPath[] = TEXT("Software\\Microsoft\\Bluetooth\\Serial\\Ports");
const WCHAR kBluetoothPortPathPrefix[] = TEXT("Software\\Microsoft\\Bluetooth\\Serial\\Ports\\");

// Subkey names come back in a buffer of this many units, the terminating null included.
const DWORD kSubkeyNameUnits = 128;
