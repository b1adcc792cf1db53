/*
 * Runs a whole start of the program against the fakes and reads back what the user saw. A test
 * begins with a fresh process, scripts the main window's creation and closing, calls Start and
 * then looks at the call log. The table is rebuilt from the logged list control messages alone, so
 * it can be read after the start has ended.
 */
#include "ProgramStart.h"

#include "app/Application.h"
#include "app/Dialog.h"
#include "app/SingleInstance.h"
#include "fake/CallLog.h"
#include "fake/Kernel.h"
#include "fake/User.h"
#include "res/resource.h"

#include <commctrl.h>

namespace {

// Just its address is used, as a non-null instance handle.
int moduleStandIn;

// The text of a list item record as SendMessageW logs it: {... text "COM1:", textMax ...}.
std::string ItemText(const std::string& record) {
    const std::string open = "text \"";
    const std::size_t start = record.find(open);
    // A missing opening leaves start at npos; the search from there finds nothing, and the check
    // below answers with the whole record.
    const std::size_t end = record.find("\", textMax", start);
    if (start == std::string::npos || end == std::string::npos) {
        return "(no text in " + record + ")";
    }
    return record.substr(start + open.size(), end - start - open.size());
}

} // namespace

HINSTANCE ProgramInstance() {
    return reinterpret_cast<HINSTANCE>(&moduleStandIn);
}

HWND MainWindow() {
    return fake::Window(1);
}

void ScriptMainWindowClosedBy(UINT message, WPARAM wParam) {
    fake::ScriptDialogCreation(MainWindow(), {{WM_INITDIALOG, 0, 0}});
    fake::RouteToProcedure(MainWindow(), Dialog::DialogProc);
    fake::PostToQueue(MainWindow(), message, wParam, 0);
}

Calls Join(std::initializer_list<Calls> parts) {
    Calls joined;
    for (const Calls& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

// Each description goes to the row that the insertion before it made.
TableRows TableRowsShown() {
    TableRows rows;
    for (const fake::Call& call : fake::Calls()) {
        if (call.function != "SendMessageW") {
            continue;
        }
        const std::string& message = call.arguments[1];
        if (message == fake::Hex(LVM_INSERTITEMW)) {
            // The description stays empty unless a set-item message follows.
            rows.emplace_back(ItemText(call.arguments[3]), "");
        } else if (message == fake::Hex(LVM_SETITEMW) && !rows.empty()) {
            rows.back().second = ItemText(call.arguments[3]);
        }
    }
    return rows;
}

void ProgramStartTest::SetUp() {
    StandInTest::SetUp();
    FreshProcess();
}

void ProgramStartTest::TearDown() {
    TheApplication().Term();
    StandInTest::TearDown();
}

void ProgramStartTest::FreshProcess() {
    fake::Reset();
    fake::SetResourceString(IDS_APP_NAME, u"Tavrino");
}

void ProgramStartTest::FreshProcessWithoutName() {
    fake::Reset();
    fake::SetResourceString(IDS_APP_NAME, u"");
    // Called for its LoadStringW, which leaves the empty string in the name buffer; the reset
    // after it clears the fakes again.
    ActivateRunningInstance(ProgramInstance(), NULL);
    fake::Reset();
}

StartEnd ProgramStartTest::Start(LPWSTR commandLine, int showCommand) {
    StartEnd end;
    try {
        // Exactly one field ends up set: a ProcessExit thrown from the entry function skips this
        // assignment.
        end.returned = wWinMain(ProgramInstance(), NULL, commandLine, showCommand);
    } catch (const fake::ProcessExit& exit) {
        end.exitedWith = exit.code;
        TheApplication().Term();
    }
    return end;
}
