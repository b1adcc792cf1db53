/*
 * Decodes a dialog template front to back with a single reader: header, optional font, then the
 * controls. Each field's position depends on the variable-length ones before it, so the reads must
 * stay in this order.
 */
#include "DialogTemplate.h"

#include "ByteReader.h"

#include <stdexcept>

namespace resources {

namespace {

constexpr std::uint32_t kSetFontStyle = 0x0040;
// An extended template starts with version 1 and the signature 0xFFFF.
constexpr std::uint32_t kExtendedTemplateStart = 0xFFFF0001;

DialogControl ReadControl(ByteReader& data) {
    // Controls start on 4-byte boundaries counted from the start of the template, which works
    // because the same reader has read the header.
    data.AlignTo4();
    DialogControl control;
    control.style = data.U32();
    control.extendedStyle = data.U32();
    control.x = data.I16();
    control.y = data.I16();
    control.cx = data.I16();
    control.cy = data.I16();
    control.id = data.U16();
    control.windowClass = data.ReadNameOrOrdinal();
    control.text = data.ReadNameOrOrdinal();
    control.creationDataSize = data.U16();
    // The creation data is skipped and only its size kept, leaving the reader at the end of this
    // control.
    data.Bytes(control.creationDataSize);
    return control;
}

} // namespace

DialogTemplate ReadDialogTemplate(const std::vector<std::uint8_t>& bytes) {
    ByteReader data(bytes);
    DialogTemplate dialog;
    dialog.style = data.U32();
    if (dialog.style == kExtendedTemplateStart) {
        throw std::runtime_error("an extended dialog template");
    }
    dialog.extendedStyle = data.U32();
    const std::uint16_t count = data.U16();
    dialog.x = data.I16();
    dialog.y = data.I16();
    dialog.cx = data.I16();
    dialog.cy = data.I16();
    dialog.menu = data.ReadNameOrOrdinal();
    dialog.windowClass = data.ReadNameOrOrdinal();
    dialog.caption = data.Text();
    dialog.hasFont = (dialog.style & kSetFontStyle) != 0;
    // Point size and typeface are stored only when the style has this bit; reading them otherwise
    // would eat into the first control.
    if (dialog.hasFont) {
        dialog.pointSize = data.U16();
        dialog.typeface = data.Text();
    }
    for (std::uint16_t i = 0; i < count; ++i) {
        dialog.controls.push_back(ReadControl(data));
    }
    // Padding is skipped before a control, not after, so the size leaves out any bytes following
    // the last one.
    dialog.size = data.Offset();
    return dialog;
}

} // namespace resources
