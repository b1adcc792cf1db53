// A .reg text with a fault, and what loading it must tell: the file, the line and the message,
// with nothing of it loaded (the texts make their key HKEY_LOCAL_MACHINE\New before the fault).
#pragma once

#include "support/RegistryReading.h"

#include "engine/RegFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

struct ErrorCase {
    const char* what;
    std::string text;
    int line;
    const char* message;
};

inline void PrintTo(const ErrorCase& c, std::ostream* out) {
    *out << c.what;
}

inline void ExpectRefused(const ErrorCase& fault, const std::string& fileName) {
    std::optional<engine::RegFileError> error = engine::LoadRegText(fault.text, fileName);
    ASSERT_TRUE(error);
    EXPECT_EQ(fileName, error->file);
    EXPECT_EQ(fault.line, error->line) << error->ToString();
    EXPECT_EQ(fault.message, error->message);
    EXPECT_EQ(NULL, OpenOrNull(HKEY_LOCAL_MACHINE, u"New"));
}
