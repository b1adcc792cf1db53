/*
 * Puts the REGEDIT4 header before a test's text and loads it; a failed load ends only
 * LoadRegistry, not its caller.
 */
#include "RegText.h"

#include "host/RegFile.h"

#include <gtest/gtest.h>

void LoadRegistry(const std::string& body) {
    const std::optional<host::RegFileError> error =
        host::LoadRegText("REGEDIT4\n\n" + body, "test.reg");
    ASSERT_FALSE(error) << error->ToString();
}

std::string Section(const std::string& path) {
    return "[HKEY_LOCAL_MACHINE\\" + path + "]\n";
}
