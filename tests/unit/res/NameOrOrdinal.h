// A resource type, resource name, or template field given either by number or by text.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace resources {

struct NameOrOrdinal {
    bool isOrdinal = false;
    std::uint16_t ordinal = 0;
    std::u16string name;

    static NameOrOrdinal Ordinal(std::uint16_t value) { return {true, value, {}}; }
    static NameOrOrdinal Name(const std::u16string& text) { return {false, 0, text}; }

    friend bool operator==(const NameOrOrdinal& a, const NameOrOrdinal& b) {
        return a.isOrdinal == b.isOrdinal && a.ordinal == b.ordinal && a.name == b.name;
    }
    friend bool operator<(const NameOrOrdinal& a, const NameOrOrdinal& b) {
        if (a.isOrdinal != b.isOrdinal) {
            return a.isOrdinal;
        }
        return a.isOrdinal ? a.ordinal < b.ordinal : a.name < b.name;
    }
};

// "#5" for a number, "\"SysListView32\"" for a text.
std::string Describe(const NameOrOrdinal& value);

inline std::ostream& operator<<(std::ostream& out, const NameOrOrdinal& value) {
    return out << Describe(value);
}

} // namespace resources
