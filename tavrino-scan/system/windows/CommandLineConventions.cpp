#include "system/CommandLineConventions.h"

#include <windows.h>

namespace scan {

const char kShellQuote = '"';
const char kManualReference[] = "tavrino-scan.txt, beside tavrino-scan.exe";
const bool kSlashQuestionIsHelp = true;

// A console answers for its mode; NUL, a character device too, does not, and reads as empty.
bool StandardInputIsTerminal() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

} // namespace scan
