/*
 * Turns the command line into ScanOptions, or into nothing after a message on err. The parser goes
 * through the arguments once, left to right: flags set a bool, options with a value are looked up
 * in a table whose setters check and store it, and the rest are files. An option given without '='
 * stays pending until the next argument brings its value. Repeated options overwrite the earlier
 * value, except --define, which collects.
 */
#include "options/ScanOptions.h"

#include "selection/PortPattern.h"

#include "host/Utf.h"

#include <functional>

namespace scan {
namespace {

// NAME or NAME=VALUE, as --define takes it.
bool AddDefine(const std::string& definition, ScanOptions& options, std::ostream& err) {
    // Only the first '=' splits: A=b=c defines A as b=c. Without one, find gives npos, substr
    // takes the whole text, and the value is empty.
    const std::size_t equals = definition.find('=');
    const std::string name = definition.substr(0, equals);
    // The dash check catches a forgotten name, as in --define --table, where the next option would
    // be taken for it.
    if (name.empty() || name[0] == '-') {
        err << "tavrino-scan: --define needs NAME or NAME=VALUE, not '" << definition << "'\n";
        return false;
    }
    options.defines.emplace_back(name,
                                 equals == std::string::npos ? "" : definition.substr(equals + 1));
    return true;
}

bool SetFormat(const std::string& name, ScanOptions& options, std::ostream& err) {
    if (name == "lines") {
        options.format = OutputFormat::kLines;
    } else if (name == "json") {
        options.format = OutputFormat::kJson;
    } else if (name == "csv") {
        options.format = OutputFormat::kCsv;
    } else {
        err << "tavrino-scan: --format is lines, json or csv, not '" << name << "'\n";
        return false;
    }
    return true;
}

bool SetSource(const std::string& name, ScanOptions& options, std::ostream& err) {
    if (name == "driver") {
        options.source = SourceFilter::kDriver;
    } else if (name == "bluetooth") {
        options.source = SourceFilter::kBluetooth;
    } else {
        err << "tavrino-scan: --source is driver or bluetooth, not '" << name << "'\n";
        return false;
    }
    return true;
}

bool SetExport(const std::string& file, ScanOptions& options, std::ostream& err) {
    // An empty name would pass for no export at all, since RunScanCommand tells the two apart by
    // it.
    if (file.empty()) {
        err << "tavrino-scan: --export needs a FILE\n";
        return false;
    }
    options.exportFile = file;
    return true;
}

bool SetMatch(const std::string& pattern, ScanOptions& options, std::ostream& err) {
    // Counted after the conversion from UTF-8, so that é is one unit and not two bytes.
    if (host::FromUtf8(pattern).size() > kMostPatternUnits) {
        err << "tavrino-scan: --match takes a PATTERN of at most " << kMostPatternUnits
            << " characters\n";
        return false;
    }
    options.match = pattern;
    return true;
}

using Setter = std::function<bool(const std::string&, ScanOptions&, std::ostream&)>;

// Options with a value, given as --name=VALUE or --name VALUE.
struct ValueOption {
    const char* name;
    const char* shortName; // also -DVALUE; null when none
    // Completes the "needs" message when the command line ends before the value.
    const char* valueName;
    Setter set;
};

const ValueOption kValueOptions[] = {
    {"--define", "-D", "NAME or NAME=VALUE", AddDefine},
    {"--format", nullptr, "lines, json or csv", SetFormat},
    {"--source", nullptr, "driver or bluetooth", SetSource},
    {"--match", nullptr, "a PATTERN", SetMatch},
    {"--export", nullptr, "a FILE", SetExport},
};

// The option an argument names, and in value what follows its '=' (or the short name).
const ValueOption* FindValueOption(const std::string& argument, std::optional<std::string>& value) {
    for (const ValueOption& option : kValueOptions) {
        const std::string name = option.name;
        if (argument == name || (option.shortName && argument == option.shortName)) {
            // No value here tells the parser to take the next argument; --format= differs, as it
            // gives an empty value that goes to the setter at once.
            value.reset();
            return &option;
        }
        // The '=' is part of the comparison, so --formats is not taken for --format.
        if (argument.rfind(name + "=", 0) == 0) {
            value = argument.substr(name.size() + 1);
            return &option;
        }
        // -DA=1 gives A=1, while -D=1 gives =1, which AddDefine refuses for its empty name.
        if (option.shortName && argument.rfind(option.shortName, 0) == 0) {
            value = argument.substr(std::string(option.shortName).size());
            return &option;
        }
    }
    return nullptr;
}

// Compares whole arguments, so joined short flags such as -vh are not split and end up as an
// unknown option.
bool SetFlag(const std::string& argument, ScanOptions& options) {
    const std::pair<const char*, bool ScanOptions::*> flags[] = {
        {"--help", &ScanOptions::help},       {"-h", &ScanOptions::help},
        {"--version", &ScanOptions::version}, {"--table", &ScanOptions::table},
        {"--boot", &ScanOptions::boot},       {"--ignore-active", &ScanOptions::ignoreActive},
        {"--verbose", &ScanOptions::verbose}, {"-v", &ScanOptions::verbose},
    };
    for (const auto& [name, flag] : flags) {
        if (argument == name) {
            options.*flag = true;
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<ScanOptions> ParseScanOptions(const std::vector<std::string>& arguments,
                                            std::ostream& err) {
    ScanOptions options;
    bool filesOnly = false;
    const ValueOption* pending = nullptr;
    for (const std::string& argument : arguments) {
        // Comes before every other test, so a value may begin with a dash: --match -- takes the
        // two dashes as its pattern.
        if (pending) {
            if (!pending->set(argument, options, err)) {
                return std::nullopt;
            }
            pending = nullptr;
        } else if (filesOnly || argument.empty() || argument[0] != '-' || argument == "-") {
            // A lone dash is a file too, which LoadRegistryFiles reads from standard input, even
            // after --.
            options.files.push_back(argument);
        } else if (argument == "--") {
            filesOnly = true;
        } else if (!SetFlag(argument, options)) {
            std::optional<std::string> value;
            const ValueOption* option = FindValueOption(argument, value);
            if (!option) {
                err << "tavrino-scan: unknown option '" << argument << "'\n";
                return std::nullopt;
            }
            if (!value) {
                pending = option;
            } else if (!option->set(*value, options, err)) {
                return std::nullopt;
            }
        }
    }
    if (pending) {
        err << "tavrino-scan: " << pending->name << " needs " << pending->valueName << '\n';
        return std::nullopt;
    }
    // Help and version need no file, but a bad option beside them has already failed above.
    if (!options.help && !options.version && options.files.empty()) {
        err << "tavrino-scan: no registry file given\n";
        return std::nullopt;
    }
    return options;
}

} // namespace scan
