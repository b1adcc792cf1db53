// A small device registry decoded from fuzzer bytes: driver instances below Drivers\Active,
// Bluetooth ports, driver keys to point at, values of any type and length, and registry
// calls or allocations that fail.
#pragma once

#include "FuzzChoices.h"

#include <windows.h>

#include <string>
#include <vector>

struct FuzzedValue {
    std::u16string name;
    DWORD type;
    std::vector<BYTE> bytes;
};

struct FuzzedKey {
    std::u16string path; // below HKEY_LOCAL_MACHINE
    std::vector<FuzzedValue> values;
};

// The nth call of the function from the moment the failures are scripted; "LocalAlloc"
// answers null, the registry functions the code.
struct FuzzedFailure {
    std::string function;
    int nth;
    LONG code;
};

struct FuzzedRegistry {
    std::vector<FuzzedKey> keys;
    std::vector<FuzzedFailure> failures;
};

FuzzedRegistry DecodeRegistry(FuzzChoices& input);

// Puts the keys into the registry stand-in, which should be empty.
void BuildRegistry(const FuzzedRegistry& registry);
void ScriptFailures(const std::vector<FuzzedFailure>& failures);
