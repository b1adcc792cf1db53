#include "ScanCommand.h"

#include "PortLines.h"

#include "host/RegFile.h"
#include "host/Registry.h"
#include "ports/PortList.h"

#include <optional>

namespace scan {
namespace {

const char kHelp[] =
    "Usage: tavrino-scan [--table] FILE.reg...\n"
    "\n"
    "Loads the registry export files, in the order given, into one registry, scans it for\n"
    "the serial ports the device shows and prints one line per port:\n"
    "PORT<TAB>DESCRIPTION, in UTF-8, in the order the scan found them. Control characters\n"
    "in a name or description are shown as \\xNN.\n"
    "\n"
    "  --table  print the ports in the order the program's table shows them: ascending by\n"
    "           port name, ignoring letter case, punctuation before digits before letters\n"
    "           (COM1: before COM10: before COM2:)\n"
    "  --help   print this text\n"
    "  --       every argument after it is a file\n"
    "\n"
    "Exit status: 0 after a scan, also one that found no port; 2 for a usage error; 1 when a\n"
    "file cannot be loaded, with the reader's message on standard error (or, rarely, when\n"
    "there is no memory for the list).\n";

struct Options {
    bool help = false;
    bool table = false;
    std::vector<std::string> files;
};

// Nothing when the command line is not understood; the reason goes to err.
std::optional<Options> Parse(const std::vector<std::string>& arguments, std::ostream& err) {
    Options options;
    bool filesOnly = false;
    for (const std::string& argument : arguments) {
        if (filesOnly || argument.empty() || argument[0] != '-' || argument == "-") {
            options.files.push_back(argument);
        } else if (argument == "--") {
            filesOnly = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--table") {
            options.table = true;
        } else {
            err << "tavrino-scan: unknown option '" << argument << "'\n";
            return std::nullopt;
        }
    }
    if (!options.help && options.files.empty()) {
        err << "tavrino-scan: no registry file given\n";
        return std::nullopt;
    }
    return options;
}

} // namespace

int RunScanCommand(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
    const std::optional<Options> options = Parse(arguments, err);
    if (!options) {
        err << "Try 'tavrino-scan --help'.\n";
        return kUsageError;
    }
    if (options->help) {
        out << kHelp;
        return kScanned;
    }
    host::ClearRegistry();
    for (const std::string& file : options->files) {
        if (const std::optional<host::RegFileError> error = host::LoadRegFile(file)) {
            err << error->ToString() << '\n';
            return kFailed;
        }
    }
    PortList list;
    try {
        list.Enumerate();
    } catch (const PortListFailure&) {
        err << "tavrino-scan: out of memory for the port list\n";
        return kFailed;
    }
    PrintPortLines(list, options->table ? LineOrder::kTable : LineOrder::kFound, out);
    return kScanned;
}

} // namespace scan
