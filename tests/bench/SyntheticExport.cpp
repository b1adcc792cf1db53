/*
 * Writes a made-up registry as the bytes of an export file, in passes over the instance numbers:
 * first the instances under Drivers\Active, then the driver keys some of them name, then the
 * Bluetooth ports. An instance's number modulo 8 decides its kind, and Instance, HasDriver and
 * Driver must agree on that mix. Every line goes through one ExportWriter, which settles the
 * encoding, so the passes deal in plain text only.
 */
#include "SyntheticExport.h"

#include <cstdio>
#include <sstream>
#include <string>

namespace {

// Fixed width, so that the order of the names is the order of the numbers.
std::string Number(std::size_t number, std::size_t width) {
    std::string digits = std::to_string(number);
    // The sizes are unsigned, so the subtraction is made only where it cannot wrap. Number(7, 3)
    // gives "007"; a number wider than width is left whole.
    return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

class ExportWriter {
public:
    ExportWriter(std::ostream& out, ExportFormat format) : out_(out), format_(format) {
        Line(format == ExportFormat::kRegedit4 ? "REGEDIT4"
                                               : "Windows Registry Editor Version 5.00");
        Line("");
    }
    void Key(const std::string& path) { Line("[HKEY_LOCAL_MACHINE\\" + path + "]"); }
    void String(const std::string& name, const std::string& text) {
        std::string escaped;
        for (char c : text) {
            escaped += c == '\\' ? "\\\\" : std::string(1, c);
        }
        Line("\"" + name + "\"=\"" + escaped + "\"");
    }
    void Dword(const std::string& name, const std::string& hex) {
        Line("\"" + name + "\"=dword:" + hex);
    }
    void End() { Line(""); }

private:
    // Every text here is ASCII: a UTF-16 unit is the byte and a zero.
    void Line(const std::string& text) {
        const std::string line = text + "\r\n";
        if (format_ == ExportFormat::kRegedit4) {
            out_ << line;
            return;
        }
        // The constructor writes the header through here, so the byte order mark lands at the very
        // start of the output, and only once.
        if (first_) {
            out_ << "\xFF\xFE";
            first_ = false;
        }
        for (char c : line) {
            out_ << c << '\0';
        }
    }

    std::ostream& out_;
    ExportFormat format_;
    bool first_ = true;
};

struct Names {
    std::size_t width;
    std::string Driver(std::size_t i) const {
        return "Drivers\\BuiltIn\\Driver" + Number(i, width);
    }
};

bool HasDriver(std::size_t i) {
    const std::size_t kind = i % 8;
    // Kind 3 is left out although it has a "Key": its driver is not written, which is what makes
    // that "Key" name nothing.
    return kind == 0 || kind == 1 || kind == 4 || kind == 5;
}

void Instance(ExportWriter& out, const Names& names, std::size_t i) {
    out.Key("Drivers\\Active\\" + Number(i + 1, names.width));
    char handle[16];
    std::snprintf(handle, sizeof handle, "%08zx", static_cast<std::size_t>(0x8c4a1200 + i));
    out.Dword("Hnd", handle);
    const std::string port = "COM" + std::to_string(i) + ":";
    switch (i % 8) {
    case 0:
    case 1:
    case 3:
        out.String("Name", port);
        out.String("Key", names.Driver(i));
        break;
    case 2:
        out.String("Name", port);
        break;
    case 4:
        out.String("Name", "com" + std::to_string(i) + ":");
        out.String("Key", "\\" + names.Driver(i));
        break;
    case 5:
        out.String("Name", "NDS" + std::to_string(i) + ":");
        out.String("Key", names.Driver(i));
        break;
    case 6:
        out.String("Name", "DSK" + std::to_string(i) + ":");
        break;
    default:
        out.String("Key", "Drivers\\BuiltIn\\Bus");
        break;
    }
    out.End();
}

void Driver(ExportWriter& out, const Names& names, std::size_t i) {
    // Six entries for eight kinds: call this only for the kinds HasDriver accepts, the highest of
    // which is 5. An empty entry means that no "FriendlyName" is written.
    const char* const friendlyNames[] = {"Serial Cable", "", "", "", "USB Serial", "Network"};
    out.Key(names.Driver(i));
    out.String("Dll", "serial.dll");
    if (*friendlyNames[i % 8]) {
        out.String("FriendlyName", friendlyNames[i % 8]);
    }
    out.End();
}

} // namespace

void WriteSyntheticExport(std::ostream& out, std::size_t instances, ExportFormat format) {
    ExportWriter writer(out, format);
    // The names under Active count from 1, so the highest number is instances itself and its
    // digits fit them all: 4096 gives a width of 4.
    const Names names{std::to_string(instances).size()};
    writer.Key("Drivers\\Active");
    writer.End();
    for (std::size_t i = 0; i < instances; ++i) {
        Instance(writer, names, i);
    }
    writer.Key("Drivers\\BuiltIn");
    writer.End();
    for (std::size_t i = 0; i < instances; ++i) {
        if (HasDriver(i)) {
            Driver(writer, names, i);
        }
    }
    // Whole groups of eight only: 20 instances give 2 ports, fewer than 8 give none.
    for (std::size_t i = 0; i < instances / 8; ++i) {
        writer.Key("Software\\Microsoft\\Bluetooth\\Serial\\Ports\\0002C7" +
                   Number(i, names.width));
        // Numbered after every driver's port, so that no name repeats at any size.
        writer.String("Port", "COM" + std::to_string(instances + i));
        writer.End();
    }
}

std::string SyntheticExport(std::size_t instances, ExportFormat format) {
    std::ostringstream out;
    WriteSyntheticExport(out, instances, format);
    // In UTF-16 the string holds zero bytes, so go by its size, not by a terminator.
    return out.str();
}
