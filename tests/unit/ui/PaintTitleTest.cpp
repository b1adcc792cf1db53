// The title strip: filled across the screen's width, the caption in the bold system font at
// the margin, a separator below it, and every object selected back and the font deleted.
#include "DeviceCalls.h"
#include "FreshProcess.h"

#include "engine/Utf.h"
#include "fake/CallLog.h"
#include "fake/Gdi.h"
#include "fake/User.h"
#include "ui/ScreenResolution.h"
#include "ui/TitleStrip.h"

namespace {

class PaintTitleTest : public StandInTest {};

// At 96 dpi, the resolution read before, so that only the painting is logged.
void PaintAt96Dpi(const std::u16string& caption, int height) {
    // LogPixelsX and LogPixelsY keep their first answer for the life of the process, so reading
    // both here, ahead of Reset, leaves no GetDC(null) for PaintTitle to add to the log.
    LogPixelsX();
    LogPixelsY();
    fake::Reset();
    fake::SetWindowText(fake::Window(1), caption);
    PaintTitle(fake::Window(1), height);
}

TEST_F(PaintTitleTest, PaintsTheStripTheCaptionAndTheSeparator) {
    // The height reaches PaintTitle in pixels; 33 is what ScaleY(24) gives at 131 dpi.
    for (int height : {24, 33}) {
        SCOPED_TRACE(height);
        InFreshProcess([height] {
            PaintAt96Dpi(u"About Tavrino", height);
            EXPECT_TRUE(SameCalls(TitleStripPainted("About Tavrino", height), fake::CallStrings()));
        });
    }
}

// Nothing is selected in its place, and nothing is deleted.
TEST_F(PaintTitleTest, WithoutABoldFontTheCaptionTakesTheFontTheDeviceContextHolds) {
    // 0 is a failed call and 60 is fewer than the 92 bytes asked for; either way there is no full
    // font description to make a bold copy from.
    for (int described : {0, 60}) {
        SCOPED_TRACE("GetObjectW answers " + fake::Dec(described));
        InFreshProcess([described] {
            LogPixelsX();
            LogPixelsY();
            fake::Reset();
            fake::ScriptAnswer("GetObjectW", 1, described);
            fake::SetWindowText(fake::Window(1), u"About Tavrino");

            PaintTitle(fake::Window(1), 24);

            // The only two SelectObject calls belong to the separator: stock#7 goes in for the
            // Polyline and prior#1 comes back before EndPaint. The fill covers rows 0 to 23, since
            // FillRect leaves out the bottom edge, so the line at 24 lies just below it.
            EXPECT_TRUE(SameCalls({"BeginPaint(hwnd#1)", "GetStockObject(13)",
                                   "GetObjectW(stock#13, 92)", "GetSysColor(0x4000000d)",
                                   "SetTextColor(dc#1, 0xd0d0d)", "GetWindowTextW(hwnd#1, 48)",
                                   "GetDeviceCaps(dc#1, 8)", "GetSysColorBrush(0x40000014)",
                                   "FillRect(dc#1, {0, 0, 240, 24}, syscolor-brush#0x40000014)",
                                   "DrawTextW(dc#1, \"About Tavrino\", 13, {8, 0, 240, 24}, 0x24)",
                                   "GetStockObject(7)", "SelectObject(dc#1, stock#7)",
                                   "Polyline(dc#1, [(0,24) (240,24)], 2)",
                                   "SelectObject(dc#1, prior#1)", "EndPaint(hwnd#1, dc#1)"},
                                  fake::CallStrings()));
        });
    }
}

// The caption's margin is a horizontal length, whatever the vertical resolution.
TEST_F(PaintTitleTest, CaptionMarginFollowsTheHorizontalResolution) {
    // ScaleX(8) gives 8 * 192 / 96 = 16 in the first case and stays 8 in the second. The strip's
    // bottom is 24 in both, because the height is not scaled again inside PaintTitle.
    const struct {
        int logPixelsX;
        int logPixelsY;
        const char* strip;
    } cases[] = {
        {192, 96, "{16, 0, 240, 24}"},
        {96, 192, "{8, 0, 240, 24}"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(fake::Dec(row.logPixelsX) + " by " + fake::Dec(row.logPixelsY) + " dpi");
        InFreshProcess([&row] {
            // Both values must be set before anything reads the resolution, so PaintAt96Dpi is not
            // used here and PaintTitle makes the first read itself.
            fake::SetDeviceCaps(LOGPIXELSX, row.logPixelsX);
            fake::SetDeviceCaps(LOGPIXELSY, row.logPixelsY);
            fake::SetWindowText(fake::Window(1), u"Tavrino");

            PaintTitle(fake::Window(1), 24);

            // That first read puts its own GetDC calls in the log, so only the DrawTextW call is
            // compared.
            EXPECT_TRUE(
                SameCalls({"DrawTextW(dc#1, \"Tavrino\", 7, " + std::string(row.strip) + ", 0x24)"},
                          fake::CallStrings({"DrawTextW"})));
        });
    }
}

// GetWindowTextW is given room for 48 characters, and the terminating null takes one of them: 47
// characters pass whole, while 48 lose their last.
TEST_F(PaintTitleTest, CaptionIsCutToItsFirst47Characters) {
    const std::string sixty = "Tavrino: the serial ports of this device, and their drivers!";
    ASSERT_EQ(60u, sixty.size());
    const struct {
        std::string caption;
        std::string drawn;
    } cases[] = {
        {"", ""},
        {sixty.substr(0, 47), sixty.substr(0, 47)},
        {sixty.substr(0, 48), sixty.substr(0, 47)},
        {sixty, sixty.substr(0, 47)},
    };
    // An empty caption still makes its DrawTextW call, with a count of 0.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.caption.size());
        InFreshProcess([&row] {
            PaintAt96Dpi(engine::FromUtf8(row.caption), 24);
            EXPECT_TRUE(SameCalls({"DrawTextW(dc#1, \"" + row.drawn + "\", " +
                                   fake::Dec(row.drawn.size()) + ", {8, 0, 240, 24}, 0x24)"},
                                  fake::CallStrings({"DrawTextW"})));
        });
    }
}

} // namespace
