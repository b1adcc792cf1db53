// A .reg file's bytes as lines of UTF-16 text, once its header has told how to read them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fake::regfile {

struct RegFileText {
    // REGEDIT4: 8-bit text, in which hex(1), hex(2) and hex(7) data are 8-bit strings too.
    bool eightBit = false;
    std::vector<std::u16string> lines; // the header first, line ends removed
};

// Nothing when the header is neither "REGEDIT4" nor "Windows Registry Editor Version 5.00"
// in an encoding that goes with it.
std::optional<RegFileText> DecodeRegFile(const std::string& bytes);

// Windows-1252 as Windows reads it: its five undefined bytes become U+0081, U+008D, ...
char16_t FromWindows1252(unsigned char byte);

} // namespace fake::regfile
