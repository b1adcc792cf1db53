// Pixels of a dialog back to the dialog units of its template.
#pragma once

#include <windows.h>

#include <string>

namespace probe {

// "?" marks a pixel count that no whole number of units gives.
class DialogUnits {
public:
    explicit DialogUnits(HWND dialog) {
        RECT base = {0, 0, 4, 8};
        MapDialogRect(dialog, &base);
        baseX_ = base.right;
        baseY_ = base.bottom;
    }

    std::wstring Point(int x, int y) const {
        return Units(x, baseX_, 4) + L"," + Units(y, baseY_, 8);
    }
    std::wstring Size(int cx, int cy) const {
        return Units(cx, baseX_, 4) + L"x" + Units(cy, baseY_, 8);
    }

private:
    static std::wstring Units(int pixels, int base, int per) {
        const int units = MulDiv(pixels, per, base);
        if (MulDiv(units, base, per) != pixels) {
            return L"?" + std::to_wstring(pixels) + L"px";
        }
        return std::to_wstring(units);
    }

    int baseX_;
    int baseY_;
};

} // namespace probe
