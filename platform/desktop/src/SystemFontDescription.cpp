// GetObjectW as on the device for the stock system font: the device describes it as its
// registry's System\GDI\SYSFNT gives it (Tahoma, 12 pixels at 96 dpi, normal weight, the
// ANSI character set; the device export in the tests holds those values), its height
// scaled with the screen's resolution and no width, so that the width follows the height.
// Wine describes its old System face, 16 by 7 pixels, and at other resolutions scales only
// the height: a font made from that description comes out condensed.

#include "DeviceImport.h"
#include "ShellGeometry.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

namespace {

using GetObjectWFunction = int(WINAPI*)(HANDLE, int, LPVOID);

constexpr int kDevicePixelsAt96Dpi = 12;

void DescribeAsDevice(LOGFONTW& font) {
    font.lfHeight = -shell::Scaled(kDevicePixelsAt96Dpi);
    font.lfWidth = 0;
    font.lfItalic = FALSE;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = ANSI_CHARSET;
    std::wcscpy(font.lfFaceName, L"Tahoma");
}

int WINAPI DeviceGetObjectW(HANDLE object, int size, LPVOID description) {
    static const auto system =
        shell::SystemFunction<GetObjectWFunction>(L"gdi32.dll", "GetObjectW");
    if (object == nullptr || object != GetStockObject(SYSTEM_FONT) || description == nullptr ||
        size <= 0) {
        return system(object, size, description);
    }
    LOGFONTW font;
    const int described = system(object, sizeof font, &font);
    if (described != sizeof font) {
        return system(object, size, description);
    }
    DescribeAsDevice(font);
    // As the system does: as much of the description as the buffer holds.
    const int copied = std::min(size, described);
    std::memcpy(description, &font, static_cast<size_t>(copied));
    return copied;
}

} // namespace

TAVRINO_DEVICE_IMPORT(GetObjectW, 12, DeviceGetObjectW)
