/*
 * Builds the help text from fixed paragraphs around a list generated from the option table, so a
 * new table entry shows up without a change here. Spelling makes the left column of an entry and
 * AppendOption sets the help beside it.
 */
#include "options/HelpText.h"

#include "options/OptionTable.h"
#include "system/CommandLineConventions.h"

#include <sstream>

namespace scan {
namespace {

// Where each option's help begins, as GNU tools align it.
const std::size_t kHelpColumn = 29;

const char kUsage[] = "Usage: tavrino-scan [OPTION]... FILE.reg...\n"
                      "Print the serial ports that a Windows CE device with these registry files\n"
                      "shows: one line per port, PORT<TAB>DESCRIPTION, in UTF-8, in the order the\n"
                      "device's scan finds them. A FILE of - is standard input, as is no FILE\n"
                      "when standard input is not a terminal.\n"
                      "\n"
                      "Options:\n";

const char kAfterOptions[] =
    "\n"
    "Exit status: 0 after a scan, also one that printed no port;\n"
    "1 when a file cannot be loaded or the output cannot be written;\n"
    "2 for a usage error.\n"
    "\n"
    "The formats, the files' dialects, --boot, the limits, the messages and\n"
    "examples: ";

std::string Spelling(const Option& option) {
    // Six spaces stand in for a short name such as "  -v, ", so the long names line up.
    std::string spelling =
        option.shortName ? std::string("  ") + option.shortName + ", " : std::string("      ");
    spelling += option.name;
    if (option.value) {
        spelling += std::string("=") + option.value;
    }
    return spelling;
}

// The spelling, then its lines of help from the column on.
void AppendOption(const std::string& spelling, const char* lines, std::ostream& help) {
    // The spelling must not exceed the column, since the unsigned difference would wrap to a huge
    // count. The longest, "  -D, --define=NAME[=VALUE]", has 27 characters and leaves two spaces.
    help << spelling << std::string(kHelpColumn - spelling.size(), ' ');
    for (const char* c = lines; *c; ++c) {
        // A backquote in the table stands for the platform's shell quote.
        help << (*c == '`' ? kShellQuote : *c);
        if (*c == '\n') {
            // Indents the line that follows, so a help text must not end in a newline.
            help << std::string(kHelpColumn, ' ');
        }
    }
    help << '\n';
}

} // namespace

std::string HelpText() {
    std::ostringstream help;
    help << kUsage;
    for (const Option& option : kOptions) {
        AppendOption(Spelling(option), option.help, help);
    }
    // Not an entry of the table, so it is added by hand with its six spaces.
    AppendOption("      --", "every argument after it is a file", help);
    help << kAfterOptions << kManualReference << '\n';
    return help.str();
}

const char kVersionText[] =
    "tavrino-scan " TAVRINO_VERSION "\n"
    "The serial ports a Windows CE device shows, from its registry files.\n";

} // namespace scan
