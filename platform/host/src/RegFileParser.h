// A .reg file's lines as the registry changes they ask for, checked in full before any is made.
#pragma once

#include "RegFileText.h"

#include <windows.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fake::regfile {

struct Operation {
    enum Kind { kCreateKey, kDeleteKey, kSetValue, kDeleteValue };
    Kind kind;
    HKEY root;
    std::u16string path;
    std::u16string name;
    DWORD type = REG_NONE;
    std::vector<BYTE> bytes;
};

struct ParseError {
    int line;
    std::string message;
};

// Every change the file asks for, in its order, or the first fault in it.
std::variant<std::vector<Operation>, ParseError> ParseRegFile(const RegFileText& text);

// What follows `=` on a value line.
struct ValueData {
    bool remove = false;
    DWORD type = REG_NONE;
    std::vector<BYTE> bytes;
};

// Reads the data that starts on line `index`; a hex list continued over further lines
// leaves `index` at its last line.
std::variant<ValueData, ParseError> ParseValueData(const RegFileText& text, std::size_t& index,
                                                   std::u16string_view data);

// `\\` and `\"` are escapes; any other backslash stands for itself, as exports hold it.
std::u16string Unescape(std::u16string_view text);

std::u16string_view Trim(std::u16string_view text);

} // namespace fake::regfile
