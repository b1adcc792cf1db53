/*
 * Gives the POSIX shell's quoting and help conventions, and asks isatty whether input is typed.
 */
#include "system/CommandLineConventions.h"

#include <unistd.h>

namespace scan {

const char kShellQuote = '\'';
const char kManualReference[] = "man tavrino-scan";
const bool kSlashQuestionIsHelp = false;

bool StandardInputIsTerminal() {
    return ::isatty(STDIN_FILENO) == 1;
}

} // namespace scan
