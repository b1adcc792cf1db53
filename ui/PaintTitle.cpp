#include "ui/BoldSystemFont.h"
#include "ui/ScreenResolution.h"
#include "ui/TitleStrip.h"

namespace {

// Room for 47 characters and the terminating zero.
const int kCaptionUnits = 48;

// Along the row below the strip; from two pixels on also back and along the row above it.
int SeparatorPoints() {
    const int thickness = ScaleY(1);
    return thickness <= 2 ? 2 * thickness : 4;
}

} // namespace

// The strip spans the screen's width, not the dialog's.
void PaintTitle(HWND dialog, int titleHeight) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(dialog, &paint);
    // Without a bold font the text takes the font that the device context holds.
    HFONT titleFont = CreateBoldSystemFont();
    HGDIOBJ previousFont = titleFont ? SelectObject(dc, titleFont) : NULL;
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHT));
    WCHAR caption[kCaptionUnits];
    const int length = GetWindowTextW(dialog, caption, kCaptionUnits);
    const int width = GetDeviceCaps(dc, HORZRES);

    RECT strip = {0, 0, width, titleHeight};
    FillRect(dc, &strip, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
    strip.left = ScaleX(8);
    DrawTextW(dc, caption, length, &strip, DT_SINGLELINE | DT_VCENTER);
    if (titleFont) {
        SelectObject(dc, previousFont);
    }

    const POINT separator[4] = {
        {0, titleHeight}, {width, titleHeight}, {0, titleHeight - 1}, {width, titleHeight - 1}};
    HGDIOBJ previousPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    Polyline(dc, separator, SeparatorPoints());
    SelectObject(dc, previousPen);
    if (titleFont) {
        DeleteObject(titleFont);
    }
    EndPaint(dialog, &paint);
}
