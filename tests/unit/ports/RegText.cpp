/*
 * Builds registry file text for tests and loads it into the fake registry, failing the test on an
 * error.
 */
#include "RegText.h"

#include "fake/RegFile.h"

#include <gtest/gtest.h>

void LoadRegistry(const std::string& body) {
    const std::optional<fake::RegFileError> error =
        fake::LoadRegText("REGEDIT4\n\n" + body, "test.reg");
    // Ends only this helper, so the calling test runs on.
    ASSERT_FALSE(error) << error->ToString();
}

std::string Section(const std::string& path) {
    return "[HKEY_LOCAL_MACHINE\\" + path + "]\n";
}
