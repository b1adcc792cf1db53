// Dialogs as the platform creates them from the templates: the window, its font and its
// controls in creation order, geometry back in dialog units. Styles are the windows' own,
// with what the platform adds to a template's styles.

#include "DialogCreation.h"
#include "DialogUnits.h"
#include "Format.h"
#include "IconPicture.h"
#include "Report.h"
#include "ResourceData.h"

namespace probe {

namespace {

// The icon group the about box's icon control names.
constexpr WORD kAppIcon = 128;

std::wstring ClassOf(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return e2e::Quoted(name);
}

std::wstring TextOf(HWND window) {
    // Holds up to 511 characters and the terminator; longer text is cut.
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return e2e::Quoted(text);
}

std::wstring StylesOf(HWND window) {
    return L"style " + e2e::Hex32(static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE))) +
           L" exstyle " + e2e::Hex32(static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)));
}

// Gives the face name and the size in points, or "none" when the window reports no font of its
// own, which means that it uses the system font.
std::wstring FontOf(HWND window) {
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    LOGFONTW face = {};
    if (font == nullptr || GetObjectW(font, sizeof face, &face) == 0) {
        return L"none";
    }
    HDC screen = GetDC(nullptr);
    // lfHeight may be negative, so its magnitude is scaled by 72 over the screen's dots per inch:
    // -13 at 96 gives 9.75, which MulDiv rounds to 10.
    const int points = MulDiv(face.lfHeight < 0 ? -face.lfHeight : face.lfHeight, 72,
                              GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    return e2e::Quoted(face.lfFaceName) + L" " + std::to_wstring(points) + L" pt";
}

bool IsExtendedTemplate(const ResourceBytes& bytes) {
    const WORD* words = reinterpret_cast<const WORD*>(bytes.data);
    // An extended template opens with the words 1 and 0xFFFF. The size is tested first, so that a
    // resource shorter than these two words is not read.
    return bytes.size >= 4 && words[0] == 1 && words[1] == 0xFFFF;
}

// Centred on the work area, to the pixel that halving may lose.
std::wstring PlaceOf(HWND window) {
    RECT box = {};
    RECT area = {};
    GetWindowRect(window, &box);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    // Each difference is the gap on one side less the gap on the other, and 1 either way passes. A
    // box 401 pixels wide at 759, in a work area from 0 to 1920, leaves gaps of 759 and 760, so dx
    // is -1.
    const int dx = (box.left - area.left) - (area.right - box.right);
    const int dy = (box.top - area.top) - (area.bottom - box.bottom);
    if (dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1) {
        return L"centred";
    }
    return L"at " + std::to_wstring(box.left) + L"," + std::to_wstring(box.top) + L" px";
}

void ReportWindow(HWND dialog, const std::wstring& prefix) {
    RECT client = {};
    GetClientRect(dialog, &client);
    Line(prefix + L"class " + ClassOf(dialog));
    Line(prefix + L"caption " + TextOf(dialog));
    Line(prefix + StylesOf(dialog));
    Line(prefix + L"visible " + (IsWindowVisible(dialog) ? L"yes" : L"no"));
    Line(prefix + L"placed " + PlaceOf(dialog));
    Line(prefix + L"menu " + (GetMenu(dialog) != nullptr ? L"yes" : L"none"));
    // A client rectangle starts at 0,0, so right and bottom are its width and height.
    Line(prefix + L"client " + DialogUnits(dialog).Size(client.right, client.bottom));
    Line(prefix + L"font " + FontOf(dialog));
}

std::wstring Shown(HMODULE program, HWND control) {
    // ClassOf returns the name in quotes, so the literal carries them too. The mask keeps only the
    // type bits, because other static styles can be set beside SS_ICON.
    const bool isIcon = ClassOf(control) == L"\"Static\"" &&
                        (GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
    if (!isIcon) {
        return TextOf(control);
    }
    HICON shown = reinterpret_cast<HICON>(SendMessageW(control, STM_GETICON, 0, 0));
    if (shown == nullptr) {
        return L"no icon";
    }
    HICON icon = LoadIconW(program, MAKEINTRESOURCEW(kAppIcon));
    // SamePicture gives false for a null handle, so a program without icon group 128 has its
    // control reported as "another icon". LoadIconW returns a shared icon, which must not be
    // destroyed here.
    return SamePicture(shown, icon) ? L"icon " + std::to_wstring(kAppIcon) : L"another icon";
}

// "created" gives the template's geometry and text as the dialog manager read them;
// "shows" what the control displays.
void ReportControl(HMODULE program, const RecordedDialog& recorded, HWND control,
                   const std::wstring& prefix) {
    Line(prefix + L"class " + ClassOf(control) + L" id " +
         std::to_wstring(static_cast<DWORD>(GetWindowLongW(control, GWL_ID))));
    // A control that the hook did not record gets no "created" line; its other lines still print.
    if (const Creation* creation = recorded.Of(control)) {
        const DialogUnits units(recorded.dialog);
        const RECT& box = creation->box;
        Line(prefix + L"created at " + units.Point(box.left, box.top) + L" size " +
             units.Size(box.right - box.left, box.bottom - box.top) + L" text " + creation->text);
    }
    Line(prefix + StylesOf(control));
    Line(prefix + L"shows " + Shown(program, control));
}

void ReportControls(HMODULE program, const RecordedDialog& recorded, const std::wstring& prefix) {
    int number = 0;
    for (HWND control = GetWindow(recorded.dialog, GW_CHILD); control != nullptr;
         control = GetWindow(control, GW_HWNDNEXT)) {
        ++number;
        ReportControl(program, recorded, control,
                      prefix + L"control " + std::to_wstring(number) + L" ");
    }
    // Comes after the controls because the walk is what counts them; a dialog without controls
    // prints 0.
    Line(prefix + L"controls " + std::to_wstring(number));
}

// Prints the template's kind before trying to create the dialog, so that line appears even when
// creation fails.
void ReportDialog(HMODULE program, WORD id) {
    const std::wstring prefix = L"dialog " + std::to_wstring(id) + L" ";
    const auto bytes = LoadResourceBytes(program, RT_DIALOG, MAKEINTRESOURCEW(id));
    if (!bytes) {
        Line(prefix + L"cannot be loaded");
        return;
    }
    Line(prefix + L"template " + (IsExtendedTemplate(*bytes) ? L"extended" : L"standard"));
    const RecordedDialog recorded = CreateRecordedDialog(program, *bytes);
    if (recorded.dialog == nullptr) {
        Line(prefix + L"cannot be created, error " + std::to_wstring(GetLastError()));
        return;
    }
    ReportWindow(recorded.dialog, prefix);
    ReportControls(program, recorded, prefix);
    // Destroys the child controls along with the dialog.
    DestroyWindow(recorded.dialog);
}

} // namespace

void ReportDialogs(HMODULE program) {
    for (WORD id : ResourceNumbers(program, RT_DIALOG, L"dialog")) {
        ReportDialog(program, id);
    }
}

} // namespace probe
