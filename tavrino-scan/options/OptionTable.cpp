/*
 * Defines the command's options and the functions that check and store their values. Each setter
 * either stores its value and returns true, or explains itself on err, returns false and leaves
 * the options as they were. The table ties an option's spelling and help to a flag or to such a
 * setter, and the help text is made from the same table.
 */
#include "options/OptionTable.h"

#include "text/NamePattern.h"

#include "engine/Utf.h"

#include <algorithm>
#include <cctype>

namespace scan {
namespace {

// NAME or NAME=VALUE, as --define takes it.
bool AddDefine(const std::string& definition, ScanOptions& options, std::ostream& err) {
    // The first equals sign divides: A=B=C defines A as "B=C". Without one, substr takes the whole
    // text as the name.
    const std::size_t equals = definition.find('=');
    const std::string name = definition.substr(0, equals);
    // Refuses "=x", which has no name, and a text such as --boot, which looks like another option.
    if (name.empty() || name[0] == '-') {
        err << "tavrino-scan: --define needs NAME or NAME=VALUE, not '" << definition << "'\n";
        return false;
    }
    // Definitions add up in the order given, and NAME alone is stored just as NAME= is, with an
    // empty value. The other setters overwrite, so there the last use counts.
    options.defines.emplace_back(name,
                                 equals == std::string::npos ? "" : definition.substr(equals + 1));
    return true;
}

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// In any letter case, as --source: CSV is a name people write in capitals.
bool SetFormat(const std::string& name, ScanOptions& options, std::ostream& err) {
    const std::pair<const char*, OutputFormat> formats[] = {{"lines", OutputFormat::kLines},
                                                            {"json", OutputFormat::kJson},
                                                            {"jsonl", OutputFormat::kJsonLines},
                                                            {"csv", OutputFormat::kCsv}};
    // Only the comparison uses the lowered text; the message below shows the name as it was typed.
    const std::string lowered = Lowered(name);
    for (const auto& [known, format] : formats) {
        if (lowered == known) {
            options.format = format;
            return true;
        }
    }
    err << "tavrino-scan: --format is lines, json, jsonl or csv, not '" << name << "'\n";
    return false;
}

// In any letter case: Bluetooth is a name people write with a capital.
bool SetSource(const std::string& name, ScanOptions& options, std::ostream& err) {
    const std::string lowered = Lowered(name);
    if (lowered == "driver") {
        options.source = SourceFilter::kDriver;
    } else if (lowered == "bluetooth") {
        options.source = SourceFilter::kBluetooth;
    } else {
        err << "tavrino-scan: --source is driver or bluetooth, not '" << name << "'\n";
        return false;
    }
    return true;
}

bool SetMatch(const std::string& pattern, ScanOptions& options, std::ostream& err) {
    const std::u16string units = engine::FromUtf8(pattern);
    // The limit counts UTF-16 units, not bytes: an accented letter of two UTF-8 bytes counts once,
    // a character beyond U+FFFF twice.
    if (units.size() > kMostPatternUnits) {
        err << "tavrino-scan: --match: a PATTERN holds at most " << kMostPatternUnits
            << " characters\n";
        return false;
    }
    // The fault is worded to complete the sentence below after the quoted pattern; an empty one
    // means that the pattern is valid.
    const std::string fault = PatternFault(units);
    if (!fault.empty()) {
        err << "tavrino-scan: --match: the pattern '" << pattern << "' " << fault << '\n';
        return false;
    }
    // Keeps the pattern both as typed and in UTF-16 units.
    options.match = NamePattern{pattern, units};
    return true;
}

bool SetExport(const std::string& file, ScanOptions& options, std::ostream& err) {
    // Only an empty name is refused here. A "-" passes as it is, and the export later takes it for
    // standard output.
    if (file.empty()) {
        err << "tavrino-scan: --export needs a FILE\n";
        return false;
    }
    options.exportFile = file;
    return true;
}

} // namespace

// An entry without a value name points to the bool member it concerns, and one with a value name
// has a setter; the other pointer is null. The order here is the order of the help. The array size
// must equal the number of entries: a larger one would leave entries with null names, which the
// help text reads. Help lines start at column 29, so 51 characters fit within 80 columns.
const std::array<Option, 14> kOptions = {{
    {"--table", nullptr, nullptr, nullptr,
     "the program's table order: ignoring letter case,\n"
     "by name, COM1: before COM10: before COM2:",
     &ScanOptions::table, nullptr},
    {"--format", nullptr, "FORMAT", "lines, json, jsonl or csv",
     "lines (PORT<TAB>DESCRIPTION, the default), json,\n"
     "jsonl (one JSON object a line) or csv",
     nullptr, SetFormat},
    {"--verbose", "-v", nullptr, nullptr,
     "under each port, what the registry holds of it;\n"
     "with --boot, each driver not started or unnamed",
     &ScanOptions::verbose, nullptr},
    {"--source", nullptr, "SOURCE", "driver or bluetooth",
     "only the ports of driver instances (driver) or\n"
     "only the Bluetooth ports (bluetooth)",
     nullptr, SetSource},
    {"--match", nullptr, "PATTERN", "a PATTERN",
     "only the ports whose name matches the shell\n"
     "PATTERN, in any letter case: `COM[1-3]:`",
     nullptr, SetMatch},
    {"--boot", nullptr, nullptr, nullptr,
     "first start the drivers of Drivers\\BuiltIn as the\n"
     "device manager does at boot",
     &ScanOptions::boot, nullptr},
    {"--ignore-active", nullptr, nullptr, nullptr,
     "first leave out the files' Drivers\\Active; with\n"
     "--boot, a running device's ports at boot",
     &ScanOptions::ignoreActive, nullptr},
    {"--define", "-D", "NAME[=VALUE]", "NAME or NAME=VALUE",
     "define NAME for IF lines and $(NAME) in #include\n"
     "paths of files without a header; repeatable",
     nullptr, AddDefine},
    {"--each", nullptr, nullptr, nullptr,
     "each FILE a device of its own, loaded, booted and\n"
     "printed apart, its name with its ports",
     &ScanOptions::each, nullptr},
    {"--export", nullptr, "FILE", "a FILE",
     "also write the registry built to FILE (UTF-16);\n"
     "- is standard output, and the ports go nowhere",
     nullptr, SetExport},
    {"--bom", nullptr, nullptr, nullptr, "start the output with a UTF-8 byte order mark",
     &ScanOptions::bom, nullptr},
    {"--quiet", "-q", nullptr, nullptr, "leave out the warnings and notes; errors stay",
     &ScanOptions::quiet, nullptr},
    {"--help", "-h", nullptr, nullptr, "print this help and exit", &ScanOptions::help, nullptr},
    {"--version", "-V", nullptr, nullptr, "print the version and exit", &ScanOptions::version,
     nullptr},
}};

} // namespace scan
