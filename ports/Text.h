// An owned UTF-16 text. The empty text holds no storage. Every change that needs memory can
// fail: it then returns false and leaves the text as it was.
#pragma once

#include <windows.h>

class Text {
public:
    Text();
    ~Text();

    // Never null: the empty text reads as "".
    LPCWSTR Get() const;
    UINT Length() const { return m_length; }
    bool IsEmpty() const { return m_length == 0; }

    bool Assign(const WCHAR* units, UINT length);
    bool Assign(LPCWSTR text);
    bool Assign(const Text& other);
    // head followed by tail, in one step: a path made of two parts costs one allocation.
    bool AssignJoined(LPCWSTR head, LPCWSTR tail);
    bool Append(LPCWSTR text);
    // Takes over storage from LocalAlloc whose unit at length is null; it cannot fail.
    void Adopt(WCHAR* units, UINT length);
    void Clear();

private:
    // Copying can fail, so it is only done through Assign.
    Text(const Text&);
    Text& operator=(const Text&);

    bool Join(const WCHAR* head, UINT headLength, const WCHAR* tail, UINT tailLength);

    WCHAR* m_units;
    UINT m_length;
};
