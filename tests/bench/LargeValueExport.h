// REGEDIT4 files that are mostly one value, of each kind whose data may run over many lines:
// what the reader holds while it reads one follows the size of the value.
#pragma once

#include <cstddef>
#include <ostream>

enum class LargeValueKind { kBinary, kExpandString, kMultiString, kDeviceMultiString };

inline constexpr LargeValueKind kLargeValueKinds[] = {
    LargeValueKind::kBinary, LargeValueKind::kExpandString, LargeValueKind::kMultiString,
    LargeValueKind::kDeviceMultiString};

// The size the benchmarks write them at.
inline constexpr std::size_t kLargeValueFileBytes = 100 * 1024 * 1024;

// "hex", "hex2", "hex7", "multi_sz".
const char* LargeValueName(LargeValueKind kind);

// A key with one value of the kind, its data over lines of 25 items as regedit writes them,
// until the file holds at least fileBytes: hex:, hex(2): and hex(7): list 8-bit text's bytes,
// multi_sz: lists quoted strings.
void WriteLargeValueExport(std::ostream& out, LargeValueKind kind, std::size_t fileBytes);
