// The kit's barrier at the window system's frames: an exception that a handler raises ends
// the process with the code the dialog gives for it; one the dialog does not know goes on.
#include "support/Recorders.h"

#include "fake/CallLog.h"
#include "fake/Kernel.h"
#include "fake/User.h"
#include "support/CallSequence.h"

#include <optional>
#include <stdexcept>

namespace {

class DialogFailureTest : public StandInTest {};

// An exception that carries its own exit code; RefusingDialog knows it and the plain
// RecordingDialog does not.
struct Refusal {
    UINT code;
};

class RefusingDialog : public RecordingDialog {
protected:
    UINT ExitCodeOfFailure() const override {
        try {
            // Throws the exception being handled once more to learn its type, so this must be
            // called from within a catch block; without a current exception the program would
            // terminate. Anything but a Refusal leaves the function as it came.
            throw;
        } catch (const Refusal& refusal) {
            return refusal.code;
        }
    }
};

TEST_F(DialogFailureTest, KnownFailureEndsTheProcessWithItsCode) {
    RefusingDialog dialog;
    // Not reached: the action throws before the recorder looks up its answer.
    dialog.Answer(WM_INITDIALOG, 1);
    dialog.OnMessage(WM_INITDIALOG, [] { throw Refusal{0x8007000E}; });
    fake::ScriptDialogCreation(fake::Window(3), {{WM_INITDIALOG, 0, 0}});
    std::optional<UINT> exitCode;
    try {
        dialog.CreateFromTemplate(TestModule(), TestTemplate(), NULL, 0);
    } catch (const fake::ProcessExit& exit) {
        exitCode = exit.code;
    }
    EXPECT_EQ(exitCode, 0x8007000Eu);
    EXPECT_EQ("ExitProcess(0x8007000e)", fake::CallStrings().back());
}

TEST_F(DialogFailureTest, ExceptionTheDialogDoesNotKnowGoesOnWithoutEndingTheProcess) {
    const struct {
        const char* name;
        bool refusing;
    } cases[] = {{"the kit's own dialog", false}, {"a dialog that knows other failures", true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        fake::Reset();
        RecordingDialog plain;
        RefusingDialog refusing;
        // Binds to one of the two objects without copying, so the overridden ExitCodeOfFailure
        // stays in effect.
        RecordingDialog& dialog = row.refusing ? refusing : plain;
        dialog.OnMessage(WM_INITDIALOG, [] { throw std::runtime_error("not a failure"); });
        fake::ScriptDialogCreation(fake::Window(3), {{WM_INITDIALOG, 0, 0}});
        EXPECT_THROW(dialog.CreateFromTemplate(TestModule(), TestTemplate(), NULL, 0),
                     std::runtime_error);
        // The exception has to reach the caller of the creation with no attempt to end the
        // process.
        EXPECT_EQ(fake::CountCalls("ExitProcess"), 0);
    }
}

} // namespace
