// What the port tests look at: the list as plain strings, the calls made since a mark, and
// whether a scan left any key open.
#pragma once

#include "ports/PortList.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// (port name, description) in UTF-8, in list order.
using PortRows = std::vector<std::pair<std::string, std::string>>;

PortRows RowsOf(const PortList& list);

// The calls logged after the first `mark` calls, of the named functions only.
std::vector<std::string> CallsSince(std::size_t mark, const std::vector<std::string>& functions);

// Every key opened was closed, once, and nothing is still open.
testing::AssertionResult EveryKeyClosed();
