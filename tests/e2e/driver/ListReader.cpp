/*
 * Reads a list control's headers and cells by sending it messages whose record and text buffer lie
 * in the owning process, because the pointers in these messages are used there as they stand.
 * ReadListControl allocates one block in that process, and ListCursor uses it again for each
 * column and cell: clear the text, write the request, send the message, read the answer back. A
 * transfer that fails ends the whole read, so the caller gets no partly filled list.
 */
#include "ListReader.h"

#include "RemoteMemory.h"
#include "WholeCell.h"

#include <commctrl.h>

#include <memory>

namespace driver {

namespace {

constexpr int kTextCapacity = 1024; // code units, terminating zero included

// The remote block: the request record, then the text buffer the control fills.
constexpr std::size_t kRecordSize = sizeof(LVCOLUMNW) > sizeof(LVITEMW) ? sizeof(LVCOLUMNW)
                                                                        : sizeof(LVITEMW);
// The larger of the two records sets the offset, so neither kind of request can run into the text
// behind it.
constexpr std::size_t kTextOffset = kRecordSize;
constexpr std::size_t kBlockSize = kTextOffset + kTextCapacity * sizeof(wchar_t);

// Borrows the process handle and the block, which must both outlive it. Each call overwrites the
// block, so a result is copied out before the next request.
class ListCursor {
public:
    ListCursor(HANDLE process, HWND list, RemoteMemory& memory)
        : process_(process), list_(list), memory_(memory) {}

    std::optional<ListColumn> Column(int column) {
        LVCOLUMNW request = {};
        request.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        // An address in the other process, to be written into the record but never dereferenced
        // here.
        request.pszText = static_cast<LPWSTR>(memory_.At(kTextOffset));
        request.cchTextMax = kTextCapacity;
        // The old text is cleared first: if the control wrote none, the previous column's or
        // cell's text would otherwise be read as this one's.
        if (!ClearText() || !memory_.Write(0, &request, sizeof request)) {
            return std::nullopt;
        }
        if (!SendMessageW(list_, LVM_GETCOLUMNW, column, reinterpret_cast<LPARAM>(memory_.At(0)))) {
            return std::nullopt;
        }
        LVCOLUMNW answer = {};
        // This message reports success but no length, so all 1023 units before the last are
        // fetched and cut at the first zero.
        auto text = ReadText(kTextCapacity - 1);
        if (!text || !memory_.Read(0, &answer, sizeof answer)) {
            return std::nullopt;
        }
        return ListColumn{*text, answer.cx, answer.fmt};
    }

    std::optional<std::wstring> Cell(int row, int column) {
        LVITEMW request = {};
        // The record carries only the column; the row travels as the message's wParam.
        request.iSubItem = column;
        request.pszText = static_cast<LPWSTR>(memory_.At(kTextOffset));
        request.cchTextMax = kTextCapacity;
        if (!ClearText() || !memory_.Write(0, &request, sizeof request)) {
            return std::nullopt;
        }
        const auto length = static_cast<std::size_t>(
            SendMessageW(list_, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(memory_.At(0))));
        // A copy cut to the buffer fills it: the rest is read in a block of its size.
        if (length + 1 >= kTextCapacity) {
            // A text of exactly 1023 units comes here too, since its length looks the same as that
            // of a cut one; 1022 units are still read from the block below.
            return ReadWholeCell(process_, {list_, row, column});
        }
        return ReadText(length);
    }

private:
    bool ClearText() {
        const wchar_t zero = L'\0';
        return memory_.Write(kTextOffset, &zero, sizeof zero);
    }

    // Up to the first zero, at most `length` code units.
    std::optional<std::wstring> ReadText(std::size_t length) {
        std::wstring text(length, L'\0');
        // An empty cell needs no transfer and gives an empty string, not a failure.
        if (length > 0 && !memory_.Read(kTextOffset, text.data(), length * sizeof(wchar_t))) {
            return std::nullopt;
        }
        const std::size_t end = text.find(L'\0');
        if (end != std::wstring::npos) {
            text.resize(end);
        }
        return text;
    }

    HANDLE process_;
    HWND list_;
    RemoteMemory& memory_;
};

int ColumnCount(HWND list) {
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    // Without a header control the list counts as having no columns, and each row then comes out
    // without cells.
    return header == nullptr ? 0 : static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
}

} // namespace

std::optional<ListContents> ReadListControl(HWND list) {
    UniqueHandle process = OpenOwner(list);
    if (!process) {
        return std::nullopt;
    }
    // Declared after the process handle, so it is destroyed first: the block must be freed while
    // the handle is still open.
    RemoteMemory memory(process.get(), kBlockSize);
    if (!memory.IsValid()) {
        return std::nullopt;
    }
    ListCursor cursor(process.get(), list, memory);
    ListContents contents;
    const int columns = ColumnCount(list);
    for (int column = 0; column < columns; ++column) {
        auto definition = cursor.Column(column);
        if (!definition) {
            return std::nullopt;
        }
        contents.columns.push_back(*definition);
    }
    const int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < rows; ++row) {
        std::vector<std::wstring> cells;
        for (int column = 0; column < columns; ++column) {
            auto text = cursor.Cell(row, column);
            if (!text) {
                return std::nullopt;
            }
            cells.push_back(*text);
        }
        contents.rows.push_back(cells);
    }
    return contents;
}

} // namespace driver
