// What the command line's conventions are on the system the tool is built for: how its shell
// quotes, where its manual is, how its tools ask for help, and what a terminal is.
#pragma once

namespace scan {

// The quote that keeps a pattern from the shell in the help's example: ' for a POSIX shell,
// " for cmd.exe, which keeps single quotes as part of the argument.
extern const char kShellQuote;
// Where the help sends its reader for the rest, in the help's last line.
extern const char kManualReference[];
// Windows' console tools take /? for their help, and no file there has that name; elsewhere
// it names a file.
extern const bool kSlashQuestionIsHelp;

// Whether standard input is a terminal (on Windows a console): with no file argument the tool
// reads standard input only when it is not, as a filter does.
bool StandardInputIsTerminal();

} // namespace scan
