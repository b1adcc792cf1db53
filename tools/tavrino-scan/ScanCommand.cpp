#include "ScanCommand.h"

#include "BootDrivers.h"
#include "PortLines.h"
#include "RegistryExport.h"

#include "host/RegFile.h"
#include "host/Registry.h"
#include "ports/PortList.h"

#include <optional>

namespace scan {
namespace {

const char kHelp[] =
    "Usage: tavrino-scan [--table] [--boot] [--define NAME[=VALUE]]... FILE.reg...\n"
    "\n"
    "Loads the registry export files, in the order given, into one registry, scans it for\n"
    "the serial ports the device shows and prints one line per port:\n"
    "PORT<TAB>DESCRIPTION, in UTF-8, in the order the scan found them. Control characters\n"
    "in a name or description are shown as \\xNN.\n"
    "\n"
    "  --table  print the ports in the order the program's table shows them: ascending by\n"
    "           port name, ignoring letter case, punctuation before digits before letters\n"
    "           (COM1: before COM10: before COM2:)\n"
    "  --boot   first start the drivers of HKEY_LOCAL_MACHINE\\Drivers\\BuiltIn as the device\n"
    "           manager does at boot: each with a Dll and without the no-load flag 0x4 in\n"
    "           Flags gets a new Drivers\\Active key, in ascending Order (ties by key name),\n"
    "           named by its Prefix, its Index (or the lowest free of 1 to 9, then 0) and \":\".\n"
    "           Active keys already in the files stay. It predicts the ports the built-in\n"
    "           drivers give; not those of drivers that a bus, USB or an application loads\n"
    "           later, nor that a driver fails to start. A driver left without a name, or not\n"
    "           started because its name is taken, is noted on standard error\n"
    "  --define NAME[=VALUE], -D NAME[=VALUE]\n"
    "           define NAME, with VALUE or empty, for the IF lines and the $(NAME) of\n"
    "           #include paths in files without a header; repeated for more names\n"
    "  --export=FILE\n"
    "           also write the registry the files built (after --define, the includes and\n"
    "           --boot) to FILE, as a Windows Registry Editor Version 5.00 export in\n"
    "           UTF-16LE with its byte order mark, which this tool and Wine's reg import read\n"
    "  --help   print this text\n"
    "  --       every argument after it is a file\n"
    "\n"
    "The files are REGEDIT4 or Windows Registry Editor Version 5.00 exports, or the device\n"
    "build tools' .reg files, which have no header: UTF-16LE or UTF-8 after a byte order\n"
    "mark, else ANSI (Windows-1252) text. Every file may hold multi_sz:\"a\",\"b\" values\n"
    "(REG_MULTI_SZ; after a trailing comma the list goes on on the next line) and\n"
    "mui_sz:\"...\" values (REG_SZ). Only a file without a header may hold\n"
    "  IF NAME [= VALUE] [!] ... [ELSE] ... ENDIF\n"
    "           the lines between are read when NAME is defined (with that VALUE; names\n"
    "           and values ignore letter case); ! turns it round; blocks nest\n"
    "  #include \"PATH\"\n"
    "           reads PATH in place; $(NAME) in it comes from --define, then from the\n"
    "           environment; a relative PATH is taken from the including file's folder. A\n"
    "           file that cannot be opened is a warning on standard error; the rest loads\n"
    "  ;        a comment, also after a value\n"
    "\n"
    "Exit status: 0 after a scan, also one that found no port; 2 for a usage error; 1 when a\n"
    "file cannot be loaded, with the reader's message on standard error (or, rarely, when\n"
    "there is no memory for the list, or --boot cannot write a key).\n";

struct Options {
    bool help = false;
    bool table = false;
    bool boot = false;
    std::string exportFile; // empty: none
    std::vector<std::string> files;
    std::vector<std::pair<std::string, std::string>> defines;
};

// NAME or NAME=VALUE, as --define takes it.
bool AddDefine(const std::string& definition, Options& options, std::ostream& err) {
    const std::size_t equals = definition.find('=');
    const std::string name = definition.substr(0, equals);
    if (name.empty() || name[0] == '-') {
        err << "tavrino-scan: --define needs NAME or NAME=VALUE, not '" << definition << "'\n";
        return false;
    }
    options.defines.emplace_back(name,
                                 equals == std::string::npos ? "" : definition.substr(equals + 1));
    return true;
}

// Nothing when the command line is not understood; the reason goes to err.
std::optional<Options> Parse(const std::vector<std::string>& arguments, std::ostream& err) {
    Options options;
    bool filesOnly = false;
    bool defineNext = false;
    for (const std::string& argument : arguments) {
        if (defineNext) {
            defineNext = false;
            if (!AddDefine(argument, options, err)) {
                return std::nullopt;
            }
        } else if (filesOnly || argument.empty() || argument[0] != '-' || argument == "-") {
            options.files.push_back(argument);
        } else if (argument == "--") {
            filesOnly = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--table") {
            options.table = true;
        } else if (argument == "--boot") {
            options.boot = true;
        } else if (argument.rfind("--export=", 0) == 0) {
            options.exportFile = argument.substr(9);
            if (options.exportFile.empty()) {
                err << "tavrino-scan: --export needs a FILE\n";
                return std::nullopt;
            }
        } else if (argument == "--define" || argument == "-D") {
            defineNext = true;
        } else if (argument.rfind("--define=", 0) == 0 || argument.rfind("-D", 0) == 0) {
            if (!AddDefine(argument.substr(argument[1] == 'D' ? 2 : 9), options, err)) {
                return std::nullopt;
            }
        } else {
            err << "tavrino-scan: unknown option '" << argument << "'\n";
            return std::nullopt;
        }
    }
    if (defineNext) {
        err << "tavrino-scan: --define needs NAME or NAME=VALUE\n";
        return std::nullopt;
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
    host::RegFileOptions reading;
    reading.defines = options->defines;
    reading.warn = [&err](const std::string& warning) { err << warning << '\n'; };
    for (const std::string& file : options->files) {
        if (const std::optional<host::RegFileError> error = host::LoadRegFile(file, reading)) {
            err << error->ToString() << '\n';
            return kFailed;
        }
    }
    if (options->boot && !StartBuiltInDrivers(err)) {
        return kFailed;
    }
    if (!options->exportFile.empty() && !ExportRegistry(options->exportFile, err)) {
        return kFailed;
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
