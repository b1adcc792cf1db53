// Drives and reads a program under test from outside its process, the way a person
// would meet it: its windows and where they are, its list control, its messages, its exit
// code, the screen, and the named objects and windows another instance would meet.

#include "Commands.h"
#include "Console.h"

#include <cstddef>
#include <string_view>

namespace {

// Turns a command line into one call: wmain looks the first argument up in kCommands, checks how
// many arguments follow it, and passes those to the row's function, whose result becomes the exit
// code. A missing or unknown name and a wrong count all end in Usage, which prints its lines from
// the same table.
struct Command {
    const wchar_t* name;
    const wchar_t* synopsis;
    // Both bounds leave out the program and command names. Functions such as WaitWindowAt index
    // their arguments without checking the size, so this one must cover what they read:
    // arguments[3] there needs 4.
    std::size_t minArguments;
    std::size_t maxArguments;
    int (*run)(const driver::Arguments&);
};

// The largest std::size_t, so the upper-bound test in wmain never fails for run.
constexpr std::size_t kAny = static_cast<std::size_t>(-1);

const Command kCommands[] = {
    {L"wait-window", L"TITLE TIMEOUT_MS", 2, 2, driver::WaitWindow},
    {L"list", L"TITLE CONTROL_ID [--escaped]", 2, 3, driver::List},
    {L"cell", L"TITLE CONTROL_ID ROW COLUMN", 4, 4, driver::Cell},
    {L"cell-rect", L"TITLE CONTROL_ID ROW COLUMN", 4, 4, driver::CellRect},
    {L"send", L"TITLE MSG WPARAM LPARAM", 4, 4, driver::Send},
    {L"post", L"TITLE MSG WPARAM LPARAM", 4, 4, driver::Post},
    {L"run", L"PROGRAM [ARGUMENTS...]", 1, kAny, driver::Run},
    {L"screenshot", L"FILE.png", 1, 1, driver::Screenshot},
    {L"columns", L"TITLE CONTROL_ID", 2, 2, driver::Columns},
    {L"hold", L"mutex|event NAME MILLISECONDS", 3, 3, driver::Hold},
    {L"rect", L"TITLE [CHILD_TEXT]", 1, 2, driver::Rect},
    {L"client-rect", L"TITLE", 1, 1, driver::ClientRect},
    {L"sys-colors", L"", 0, 0, driver::SysColors},
    {L"child-rects", L"TITLE", 1, 1, driver::ChildRects},
    {L"wait-gone", L"TITLE TIMEOUT_MS", 2, 2, driver::WaitGone},
    {L"copydata", L"TITLE TEXT [DWDATA [CBDATA]]", 2, 4, driver::CopyData},
    {L"copydata-flood", L"TITLE COUNT MAX_BYTES SEED", 4, 4, driver::CopyDataFlood},
    {L"activate", L"TITLE", 1, 1, driver::Activate},
    {L"wait-foreground", L"TITLE TIMEOUT_MS", 2, 2, driver::WaitForeground},
    {L"wait-window-at", L"X Y TITLE TIMEOUT_MS", 4, 4, driver::WaitWindowAt},
    {L"registry-values", L"HKCU\\PATH|HKLM\\PATH", 1, 1, driver::RegistryValues},
    {L"text-ink", L"TEXT", 1, 1, driver::TextInk},
    {L"draw-text", L"FILE.png PIXEL_HEIGHT WEIGHT TEXT", 4, 4, driver::DrawCaptionText},
    {L"done-taps", L"TITLE COUNT COMMAND_LINE", 3, 3, driver::DoneTaps},
};

int Usage() {
    e2e::PrintErrorLine(L"usage:");
    for (const Command& command : kCommands) {
        e2e::PrintErrorLine(std::wstring(L"  tavrino-driver ") + command.name + L" " +
                            command.synopsis);
    }
    // The same code that WaitWindow and others return for a number they cannot parse.
    return driver::kBadArguments;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    // Without a command name argv[1] is the null that ends argv, and a string_view must not be
    // built from it.
    if (argc < 2) {
        return Usage();
    }
    const std::wstring_view name = argv[1];
    const driver::Arguments arguments(argv + 2, argv + argc);
    for (const Command& command : kCommands) {
        if (name != command.name) {
            continue;
        }
        // For example, copydata takes 2 to 4 arguments; with 5 its function is not called.
        if (arguments.size() < command.minArguments || arguments.size() > command.maxArguments) {
            return Usage();
        }
        return command.run(arguments);
    }
    return Usage();
}
