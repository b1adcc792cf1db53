// Icon groups and their images: the group directory, the image the platform picks from it
// for each standard size, and each image as stored and as the platform makes an icon of it.

#include "Report.h"
#include "ResourceData.h"

#include <string>

namespace probe {

namespace {

// The group directory as a program file stores it.
#pragma pack(push, 2)
struct GroupHeader {
    WORD reserved;
    WORD type;
    WORD count;
};
// Takes 14 bytes under the two-byte packing. Default alignment would round it up to 16, and each
// entry after the first would be read from the wrong place.
struct GroupEntry {
    BYTE width;
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitsPerPixel;
    DWORD bytes;
    WORD iconId;
};
#pragma pack(pop)

const int kStandardSizes[] = {32, 16};

std::wstring Size(long width, long height) {
    return std::to_wstring(width) + L"x" + std::to_wstring(height);
}

void ReportGroup(HMODULE program, WORD id) {
    const std::wstring prefix = L"icon-group " + std::to_wstring(id) + L" ";
    const auto bytes = LoadResourceBytes(program, RT_GROUP_ICON, MAKEINTRESOURCEW(id));
    if (!bytes || bytes->size < sizeof(GroupHeader)) {
        Line(prefix + L"cannot be loaded");
        return;
    }
    const auto* header = reinterpret_cast<const GroupHeader*>(bytes->data);
    Line(prefix + L"images " + std::to_wstring(header->count));
    const auto* entries = reinterpret_cast<const GroupEntry*>(header + 1);
    for (WORD i = 0; i < header->count; ++i) {
        // Checks that the whole entry lies inside the resource before reading it, because the
        // count is only what the header says. With a count of 3 in 34 bytes, two entries end at 6
        // + 28 = 34 and the third would need 48, so the loop stops there.
        if (sizeof(GroupHeader) + (i + 1u) * sizeof(GroupEntry) > bytes->size) {
            Line(prefix + L"directory cut short");
            break;
        }
        const GroupEntry& entry = entries[i];
        // Width and height are single bytes printed as stored; the format writes 256 as 0, so an
        // image of that size reads 0x0.
        Line(prefix + L"image " + std::to_wstring(i + 1) + L" " + Size(entry.width, entry.height) +
             L" colours " + std::to_wstring(entry.colours) + L" planes " +
             std::to_wstring(entry.planes) + L" bits " + std::to_wstring(entry.bitsPerPixel) +
             L" icon " + std::to_wstring(entry.iconId));
    }
    for (int size : kStandardSizes) {
        // The platform function takes a non-const pointer, hence the cast. TRUE asks for an icon,
        // not a cursor.
        const int picked = LookupIconIdFromDirectoryEx(const_cast<PBYTE>(bytes->data), TRUE, size,
                                                       size, LR_DEFAULTCOLOR);
        Line(prefix + L"picks icon " + std::to_wstring(picked) + L" for " + Size(size, size));
    }
}

std::wstring MadeIconSize(const ResourceBytes& bytes) {
    // Zero for both sizes, without LR_DEFAULTSIZE, keeps the image's own size instead of scaling
    // it to the system's icon size.
    HICON icon = CreateIconFromResourceEx(const_cast<PBYTE>(bytes.data), bytes.size, TRUE,
                                          0x00030000, 0, 0, LR_DEFAULTCOLOR);
    ICONINFO info = {};
    if (icon == nullptr || !GetIconInfo(icon, &info)) {
        return L"none";
    }
    BITMAP colour = {};
    GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof colour, &colour);
    // GetIconInfo made these bitmaps for the caller, so they are released here along with the icon
    // itself.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
    return Size(colour.bmWidth, colour.bmHeight);
}

// The stored bitmap is as high as the picture and its mask together.
void ReportImage(HMODULE program, WORD id) {
    const std::wstring prefix = L"icon " + std::to_wstring(id) + L" ";
    const auto bytes = LoadResourceBytes(program, RT_ICON, MAKEINTRESOURCEW(id));
    if (!bytes || bytes->size < sizeof(BITMAPINFOHEADER)) {
        Line(prefix + L"cannot be loaded");
        return;
    }
    const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(bytes->data);
    // The height printed here covers both parts: a 32x32 icon gives 32x64, while the "made" line
    // below gives 32x32.
    Line(prefix + L"bitmap " + Size(header->biWidth, header->biHeight) + L" planes " +
         std::to_wstring(header->biPlanes) + L" bits " + std::to_wstring(header->biBitCount));
    Line(prefix + L"made " + MadeIconSize(*bytes));
}

} // namespace

// The groups come first, then the images, each in ascending order of their numbers.
void ReportIcons(HMODULE program) {
    for (WORD id : ResourceNumbers(program, RT_GROUP_ICON, L"icon-group")) {
        ReportGroup(program, id);
    }
    for (WORD id : ResourceNumbers(program, RT_ICON, L"icon")) {
        ReportImage(program, id);
    }
}

} // namespace probe
