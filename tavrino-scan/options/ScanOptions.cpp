#include "options/ScanOptions.h"

#include "options/OptionTable.h"

namespace scan {
namespace {

bool StartsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

// The option an argument names, and in value what it gives after '=' or the short name.
const Option* FindOption(const std::string& argument, std::optional<std::string>& value) {
    for (const Option& option : kOptions) {
        const std::string name = option.name;
        const std::string shortName = option.shortName ? option.shortName : "";
        if (argument == name || (!shortName.empty() && argument == shortName)) {
            value.reset();
            return &option;
        }
        if (StartsWith(argument, name + "=")) {
            value = argument.substr(name.size() + 1);
            return &option;
        }
        if (option.value && !shortName.empty() && StartsWith(argument, shortName)) {
            value = argument.substr(shortName.size());
            return &option;
        }
    }
    return nullptr;
}

// An argument that starts with '-': a flag, or an option whose value it holds or is next.
bool TakeOption(const std::string& argument, ScanOptions& options, const Option*& pending,
                std::ostream& err) {
    std::optional<std::string> value;
    const Option* option = FindOption(argument, value);
    if (!option) {
        err << "tavrino-scan: unknown option '" << argument << "'\n";
        return false;
    }
    if (option->flag) {
        if (value) {
            err << "tavrino-scan: " << option->name << " takes no value\n";
            return false;
        }
        options.*(option->flag) = true;
        return true;
    }
    if (!value) {
        pending = option;
        return true;
    }
    return option->set(*value, options, err);
}

} // namespace

std::optional<ScanOptions> ParseScanOptions(const std::vector<std::string>& arguments,
                                            std::ostream& err) {
    ScanOptions options;
    bool filesOnly = false;
    const Option* pending = nullptr;
    for (const std::string& argument : arguments) {
        if (pending) {
            if (!pending->set(argument, options, err)) {
                return std::nullopt;
            }
            pending = nullptr;
        } else if (filesOnly || argument.empty() || argument[0] != '-' || argument == "-") {
            options.files.push_back(argument);
        } else if (argument == "--") {
            filesOnly = true;
        } else if (!TakeOption(argument, options, pending, err)) {
            return std::nullopt;
        }
    }
    if (pending) {
        err << "tavrino-scan: " << pending->name << " needs " << pending->needs << '\n';
        return std::nullopt;
    }
    if (!options.help && !options.version && options.files.empty()) {
        err << "tavrino-scan: no registry file given\n";
        return std::nullopt;
    }
    return options;
}

} // namespace scan
