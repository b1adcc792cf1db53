// What the fuzz targets of the .reg reader check of every load, whatever the input.
#pragma once

#include "FuzzCheck.h"
#include "RegistrySnapshot.h"

#include "engine/RegFile.h"
#include "fake/Registry.h"

#include <algorithm>
#include <string>
#include <vector>

// What a failed load must not touch, and the value names a file could aim at.
inline void PlantProbe() {
    fake::SetString(HKEY_LOCAL_MACHINE, u"Probe", u"Value", u"before");
    fake::SetDword(HKEY_LOCAL_MACHINE, u"Probe\\Sub", u"", 7);
}

inline const std::vector<std::u16string> kWatchedValues = {u"", u"Value", u"Name"};

// Every encoding the reader takes writes a line feed with a 0x0A byte.
inline int MostLines(const std::string& bytes) {
    return static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
}

// An error is of a line the file has, or of the whole file (line 0), and says something.
inline void CheckErrorIn(const engine::RegFileError& error, const std::string& bytes) {
    FUZZ_CHECK(error.line >= 0 && error.line <= MostLines(bytes),
               "the error names a line the file does not have");
    FUZZ_CHECK(!error.message.empty(), "the error says nothing");
}
