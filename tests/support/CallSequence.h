// Call sequences compared the way conformance tests compare them: a failure prints the
// expected and the actual calls side by side.
#pragma once

#include "fake/CallLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

testing::AssertionResult SameCalls(const std::vector<std::string>& expected,
                                   const std::vector<std::string>& actual);

// Resets every stand-in before and after each test.
class StandInTest : public testing::Test {
protected:
    void SetUp() override { fake::Reset(); }
    void TearDown() override { fake::Reset(); }
};
