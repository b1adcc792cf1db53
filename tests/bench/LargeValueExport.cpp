/*
 * Writes a REGEDIT4 export that is mostly one value, put together from a head, one repeated line
 * and a closing line. The repeated line is built once and streamed out, so the text held here
 * stays small whatever fileBytes is.
 */
#include "LargeValueExport.h"

#include <string>

namespace {

const char* Head(LargeValueKind kind) {
    switch (kind) {
    case LargeValueKind::kBinary:
        return "hex:";
    case LargeValueKind::kExpandString:
        return "hex(2):";
    case LargeValueKind::kMultiString:
        return "hex(7):";
    default:
        return "multi_sz:";
    }
}

// 25 items a line, each line but the last ending so that the list goes on.
std::string Line(LargeValueKind kind) {
    std::string line = "  ";
    for (int item = 0; item < 25; ++item) {
        line += kind == LargeValueKind::kDeviceMultiString ? "\"text\"," : "41,";
    }
    // Hex data needs a backslash to go on to the next line; the quoted strings go on after their
    // comma alone.
    return line + (kind == LargeValueKind::kDeviceMultiString ? "\r\n" : "\\\r\n");
}

std::string LastLine(LargeValueKind kind) {
    return kind == LargeValueKind::kDeviceMultiString ? "  \"end\"\r\n" : "  00,00\r\n";
}

} // namespace

const char* LargeValueName(LargeValueKind kind) {
    switch (kind) {
    case LargeValueKind::kBinary:
        return "hex";
    case LargeValueKind::kExpandString:
        return "hex2";
    case LargeValueKind::kMultiString:
        return "hex7";
    default:
        return "multi_sz";
    }
}

void WriteLargeValueExport(std::ostream& out, LargeValueKind kind, std::size_t fileBytes) {
    std::string head = "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Drivers\\Active\\01]\r\n"
                       "\"Name\"=\"COM1:\"\r\n\"Large\"=";
    head += Head(kind);
    head += kind == LargeValueKind::kDeviceMultiString ? "\"start\",\r\n" : "41,\\\r\n";
    out << head;
    const std::string line = Line(kind);
    // Lines go out whole, 80 bytes each for hex data, and the last line is not counted, so the
    // file ends up larger than fileBytes.
    for (std::size_t written = head.size(); written < fileBytes; written += line.size()) {
        out << line;
    }
    out << LastLine(kind) << "\r\n";
}
