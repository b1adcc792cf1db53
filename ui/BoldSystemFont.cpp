/*
 * Copies the stock system font's description, changes only its weight to bold and makes a new font
 * from it.
 */
#include "ui/BoldSystemFont.h"

HFONT CreateBoldSystemFont() {
    HGDIOBJ systemFont = GetStockObject(SYSTEM_FONT);
    LOGFONTW description;
    ZeroMemory(&description, sizeof description);
    if (GetObjectW(systemFont, sizeof description, &description) != sizeof description) {
        return NULL;
    }
    description.lfWeight = FW_BOLD;
    return CreateFontIndirectW(&description);
}
