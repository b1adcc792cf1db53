// Dialog creation: the window that a test scripted receives its messages through the
// procedure the caller gave, as the platform sends them while it makes the dialog.
#include "fake/CallLog.h"
#include "fake/User.h"

#include <windows.h>

#include <optional>

namespace {

// One scripted dialog. The modal result is used only by DialogBoxIndirectParamW, the window as a
// return value only by CreateDialogIndirectParamW.
struct DialogCreation {
    HWND window;
    std::vector<fake::WindowMessage> messages;
    INT_PTR modalResult;
};

// Holds at most one script, which the next dialog that is not answered by the call log uses up.
std::optional<DialogCreation>& TheCreation() {
    static std::optional<DialogCreation> creation;
    return creation;
}

[[maybe_unused]] const bool kResetRegistered = fake::OnReset([] { TheCreation().reset(); });

std::vector<std::string> CreationArguments(HINSTANCE module, const DLGTEMPLATE* dialogTemplate,
                                           HWND parent, DLGPROC procedure, LPARAM parameter) {
    return {fake::Pointer(module), fake::Pointer(dialogTemplate), fake::WindowName(parent),
            procedure ? "ptr" : "null", fake::Hex(static_cast<std::uint64_t>(parameter))};
}

// Sends the scripted messages and hands the script back; none when no creation was scripted.
std::optional<DialogCreation> SendCreationMessages(DLGPROC procedure) {
    std::optional<DialogCreation> creation = TheCreation();
    // Cleared before the messages go out: the procedure may create another dialog, which must not
    // replay this script, and a script set meanwhile stays for the next dialog.
    TheCreation().reset();
    // Without a procedure no message is sent, yet the script is used up.
    if (creation && procedure) {
        for (const fake::WindowMessage& message : creation->messages) {
            procedure(creation->window, message.message, message.wParam, message.lParam);
        }
    }
    return creation;
}

} // namespace

HWND CreateDialogIndirectParamW(HINSTANCE module, const DLGTEMPLATE* dialogTemplate, HWND parent,
                                DLGPROC procedure, LPARAM parameter) {
    if (auto answer =
            fake::Called("CreateDialogIndirectParamW",
                         CreationArguments(module, dialogTemplate, parent, procedure, parameter))) {
        // The scripted number is a window number. This path sends no messages and leaves a waiting
        // dialog script for the next call.
        return fake::Window(static_cast<int>(*answer));
    }
    std::optional<DialogCreation> creation = SendCreationMessages(procedure);
    return creation ? creation->window : NULL;
}

INT_PTR DialogBoxIndirectParamW(HINSTANCE module, const DLGTEMPLATE* dialogTemplate, HWND parent,
                                DLGPROC procedure, LPARAM parameter) {
    if (auto answer =
            fake::Called("DialogBoxIndirectParamW",
                         CreationArguments(module, dialogTemplate, parent, procedure, parameter))) {
        return static_cast<INT_PTR>(*answer);
    }
    std::optional<DialogCreation> creation = SendCreationMessages(procedure);
    // There is no modal loop: the call returns once the messages are sent, with the scripted
    // result whatever the procedure did. Without a script it is -1, the platform's value for a
    // dialog that could not be made.
    return creation ? creation->modalResult : -1;
}

namespace fake {

void ScriptDialogCreation(HWND window, const std::vector<WindowMessage>& messages,
                          INT_PTR modalResult) {
    // Replaces a script that is still waiting; scripts do not queue.
    TheCreation() = DialogCreation{window, messages, modalResult};
}

} // namespace fake
