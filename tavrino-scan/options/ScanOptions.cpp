/*
 * Turns the argument list into a ScanOptions in one pass, or into nothing after a message on err.
 * ParseScanOptions takes each argument as a value, a file, a long option or a group of short ones;
 * both option paths look names up in kOptions and meet in Apply, which sets the flag or hands the
 * value to the option's own setter. Two things carry over between arguments: the pending option,
 * whose value is the next argument, and filesOnly, set by "--". What depends on the whole line is
 * checked after the last argument.
 */
#include "options/ScanOptions.h"

#include "options/OptionTable.h"
#include "system/CommandLineConventions.h"

namespace scan {
namespace {

bool StartsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

// The option a long name names: the one of that name, else the only one it begins; null after
// telling err that none does, or which ones it could be.
const Option* FindLongOption(const std::string& name, std::ostream& err) {
    // An exact name wins at once, even if it also begins a longer one, so the prefix matches count
    // only after the whole table is seen. For example, "--e" begins both --each and --export and
    // is refused as ambiguous.
    std::vector<const Option*> begun;
    for (const Option& option : kOptions) {
        if (name == option.name) {
            return &option;
        }
        if (StartsWith(option.name, name)) {
            begun.push_back(&option);
        }
    }
    if (begun.size() == 1) {
        return begun.front();
    }
    if (begun.empty()) {
        err << "tavrino-scan: unknown option '" << name << "'\n";
        return nullptr;
    }
    err << "tavrino-scan: option '" << name << "' is ambiguous; it could be";
    for (const Option* option : begun) {
        err << ' ' << option->name;
    }
    err << '\n';
    return nullptr;
}

const Option* FindShortOption(char letter) {
    for (const Option& option : kOptions) {
        if (option.shortName && option.shortName[1] == letter) {
            return &option;
        }
    }
    return nullptr;
}

// Sets a flag, or an option's value when it has one; an option whose value is the next
// argument becomes pending.
bool Apply(const Option& option, const std::optional<std::string>& value, ScanOptions& options,
           const Option*& pending, std::ostream& err) {
    if (option.flag) {
        if (value) {
            err << "tavrino-scan: " << option.name << " takes no value\n";
            return false;
        }
        options.*(option.flag) = true;
        return true;
    }
    if (!value) {
        // Success for now: ParseScanOptions gives the next argument to this option, or reports the
        // value missing when there is none.
        pending = &option;
        return true;
    }
    return option.set(*value, options, err);
}

bool TakeLongOption(const std::string& argument, ScanOptions& options, const Option*& pending,
                    std::ostream& err) {
    const std::size_t equals = argument.find('=');
    const Option* option = FindLongOption(argument.substr(0, equals), err);
    if (!option) {
        return false;
    }
    // Only the first '=' splits, so a value may hold more of them. "--name=" has an empty value,
    // which is not the same as none: it is used at once and does not wait for the next argument.
    const std::optional<std::string> value =
        equals == std::string::npos ? std::nullopt : std::optional(argument.substr(equals + 1));
    return Apply(*option, value, options, pending, err);
}

// -vq, -vD NAME, -vDNAME: flags one after the other, until one that takes the rest as its
// value, or the next argument.
bool TakeShortOptions(const std::string& argument, ScanOptions& options, const Option*& pending,
                      std::ostream& err) {
    for (std::size_t at = 1; at < argument.size(); ++at) {
        const Option* option = FindShortOption(argument[at]);
        if (!option) {
            err << "tavrino-scan: unknown option '-" << argument[at] << "'";
            if (at > 1) {
                err << " in '" << argument << "'";
            }
            err << '\n';
            return false;
        }
        if (!option->flag) {
            // In -vDNAME, v is a flag at 1, and D at 2 takes "NAME" from 3 on; in -vD nothing is
            // left, so D becomes pending.
            const std::optional<std::string> value =
                at + 1 < argument.size() ? std::optional(argument.substr(at + 1)) : std::nullopt;
            return Apply(*option, value, options, pending, err);
        }
        if (!Apply(*option, std::nullopt, options, pending, err)) {
            return false;
        }
    }
    return true;
}

bool IsFile(const std::string& argument) {
    return argument.empty() || argument[0] != '-' || argument == "-";
}

} // namespace

std::optional<ScanOptions> ParseScanOptions(const std::vector<std::string>& arguments,
                                            std::ostream& err) {
    ScanOptions options;
    bool filesOnly = false;
    const Option* pending = nullptr;
    for (const std::string& argument : arguments) {
        bool taken = true;
        // A waiting option takes the argument before any other test, so its value may begin with a
        // dash or be "--" itself.
        if (pending) {
            taken = pending->set(argument, options, err);
            pending = nullptr;
        } else if (filesOnly) {
            options.files.push_back(argument);
        } else if (kSlashQuestionIsHelp && argument == "/?") {
            options.help = true;
        } else if (IsFile(argument)) {
            options.files.push_back(argument);
        } else if (argument == "--") {
            filesOnly = true;
        } else if (StartsWith(argument, "--")) {
            taken = TakeLongOption(argument, options, pending, err);
        } else {
            taken = TakeShortOptions(argument, options, pending, err);
        }
        if (!taken) {
            return std::nullopt;
        }
    }
    if (pending) {
        err << "tavrino-scan: " << pending->name << " needs " << pending->needs << '\n';
        return std::nullopt;
    }
    // Tested after the loop so that the order of the two options makes no difference.
    if (options.each && !options.exportFile.empty()) {
        err << "tavrino-scan: --export writes one registry, and --each scans each file apart: "
               "they do not go together\n";
        return std::nullopt;
    }
    return options;
}

} // namespace scan
