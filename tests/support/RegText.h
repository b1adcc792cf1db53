// Small registries for the scan tests, written as the body of a REGEDIT4 export.
#pragma once

#include <string>

// Loads the body, after a REGEDIT4 header, into the registry stand-in; fails the test with the
// reader's message when it cannot.
void LoadRegistry(const std::string& body);

// Key paths below HKEY_LOCAL_MACHINE as a .reg section header spells them.
std::string Section(const std::string& path);
