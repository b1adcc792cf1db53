#include "system/CommandLineConventions.h"

#include <emscripten.h>

namespace scan {

const char kShellQuote = '\'';
const char kManualReference[] = "man tavrino-scan";
const bool kSlashQuestionIsHelp = false;

// Emscripten's isatty takes every standard input for its own terminal: node tells. A page has
// no standard input.
bool StandardInputIsTerminal() {
    return EM_ASM_INT({ return typeof process != "undefined" && require("tty").isatty(0); }) != 0;
}

} // namespace scan
