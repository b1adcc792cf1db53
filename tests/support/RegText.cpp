/*
 * Loads a test's registry body behind a REGEDIT4 header and spells the section headers for it.
 */
#include "RegText.h"

#include "engine/RegFile.h"

#include <gtest/gtest.h>

void LoadRegistry(const std::string& body) {
    const std::optional<engine::RegFileError> error =
        engine::LoadRegText("REGEDIT4\n\n" + body, "test.reg");
    // A failed ASSERT returns from this function only; the calling test runs on.
    ASSERT_FALSE(error) << error->ToString();
}

std::string Section(const std::string& path) {
    return "[HKEY_LOCAL_MACHINE\\" + path + "]\n";
}
