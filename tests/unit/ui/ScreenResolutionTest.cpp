// Lengths for a 96-dpi screen scaled to the screen's resolution, which is read once per
// process: each resolution runs in a process of its own.
#include "FreshProcess.h"

#include "fake/CallLog.h"
#include "fake/Gdi.h"
#include "fake/User.h"
#include "support/CallSequence.h"
#include "ui/ScreenResolution.h"
#include "ui/TitleStrip.h"

#include <optional>

namespace {

class ScreenResolutionTest : public StandInTest {};

struct ResolutionCase {
    std::optional<int> dpi; // none: there is no screen device context
    int logPixels;
    int margin;      // ScaleX(8): the title text's left margin
    int titleHeight; // ScaleY(24): the about box's title strip
    int thickness;   // ScaleY(1): the separator's
    // How the separator of a 24-pixel strip on a 240-pixel screen ends its Polyline call: its
    // points and their count.
    const char* separator;
};

TEST_F(ScreenResolutionTest, LengthsAndTheTitleSeparatorFollowTheResolution) {
    const ResolutionCase cases[] = {
        {47, 47, 4, 12, 0, "[], 0)"},
        {48, 48, 4, 12, 1, "[(0,24) (240,24)], 2)"},
        {96, 96, 8, 24, 1, "[(0,24) (240,24)], 2)"},
        {131, 131, 11, 33, 1, "[(0,24) (240,24)], 2)"},
        {143, 143, 12, 36, 1, "[(0,24) (240,24)], 2)"},
        {144, 144, 12, 36, 2, "[(0,24) (240,24) (0,23) (240,23)], 4)"},
        {192, 192, 16, 48, 2, "[(0,24) (240,24) (0,23) (240,23)], 4)"},
        {std::nullopt, -1, 0, 0, 0, "[], 0)"},
    };
    for (const ResolutionCase& row : cases) {
        SCOPED_TRACE(row.dpi ? fake::Dec(*row.dpi) + " dpi" : "no screen device context");
        InFreshProcess([&row] {
            if (row.dpi) {
                fake::SetDeviceCaps(LOGPIXELSX, *row.dpi);
                fake::SetDeviceCaps(LOGPIXELSY, *row.dpi);
            } else {
                fake::ScriptAnswerAlways("GetDC", 0);
            }
            EXPECT_EQ(row.logPixels, LogPixelsX());
            EXPECT_EQ(row.logPixels, LogPixelsY());
            EXPECT_EQ(row.margin, ScaleX(8));
            EXPECT_EQ(row.titleHeight, ScaleY(24));
            EXPECT_EQ(row.thickness, ScaleY(1));

            PaintTitle(fake::Window(1), 24);

            const std::vector<std::string> drawn = fake::CallStrings({"Polyline"});
            ASSERT_EQ(1u, drawn.size());
            const std::string separator = row.separator;
            ASSERT_GT(drawn[0].size(), separator.size());
            EXPECT_EQ(separator, drawn[0].substr(drawn[0].size() - separator.size()));
        });
    }
}

// The horizontal and the vertical resolution are each asked once, of the screen's own device
// context, which is given back.
TEST_F(ScreenResolutionTest, EachValueIsReadOnceFromTheScreen) {
    InFreshProcess([] {
        fake::SetDeviceCaps(LOGPIXELSY, 131);
        fake::SetDeviceCaps(LOGPIXELSX, 128);

        EXPECT_EQ(33, ScaleY(24));
        EXPECT_EQ(1, ScaleY(1));
        EXPECT_EQ(11, ScaleX(8));
        EXPECT_EQ(3, ScaleX(2));

        EXPECT_TRUE(SameCalls({"GetDC(null)", "GetDeviceCaps(dc#1, 90)", "ReleaseDC(null, dc#1)",
                               "GetDC(null)", "GetDeviceCaps(dc#2, 88)", "ReleaseDC(null, dc#2)"},
                              fake::CallStrings()));
    });
}

// Marked as read before the screen is asked: a failed read is not repeated.
TEST_F(ScreenResolutionTest, FailedReadStaysForTheProcess) {
    InFreshProcess([] {
        fake::ScriptAnswer("GetDC", 1, 0);

        EXPECT_EQ(-1, LogPixelsY());
        EXPECT_EQ(-1, LogPixelsY());
        EXPECT_EQ(0, ScaleY(24));
        // The other value is read on its own, and the screen answers by now.
        EXPECT_EQ(96, LogPixelsX());

        EXPECT_TRUE(SameCalls(
            {"GetDC(null)", "GetDC(null)", "GetDeviceCaps(dc#1, 88)", "ReleaseDC(null, dc#1)"},
            fake::CallStrings()));
    });
}

} // namespace
