// Base types as the device's 32-bit ABI sees them, on the building machine's own integer
// widths.
#pragma once

#include <cstddef>
#include <cstdint>

// LONG, DWORD and their kin come from cstdint rather than from long, which is 64 bits wide on many
// hosts, so they stay 32 bits everywhere; the types built on uintptr_t, intptr_t and size_t follow
// the host.
typedef std::uint8_t BYTE;
typedef std::uint16_t WORD;
typedef std::uint32_t DWORD;
typedef std::int32_t LONG;
typedef std::uint32_t ULONG;
typedef std::int32_t INT;
typedef std::uint32_t UINT;
typedef std::int32_t BOOL;
typedef std::int32_t HRESULT;
typedef std::uintptr_t UINT_PTR;
typedef std::intptr_t INT_PTR;
typedef std::uintptr_t ULONG_PTR;
typedef std::intptr_t LONG_PTR;
typedef std::size_t SIZE_T;
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;

typedef char16_t WCHAR;
typedef WCHAR* LPWSTR;
typedef const WCHAR* LPCWSTR;
typedef BYTE* LPBYTE;
typedef DWORD* LPDWORD;
typedef void* LPVOID;
typedef const void* LPCVOID;

typedef void* HANDLE;
typedef struct HKEY__* HKEY;
typedef HKEY* PHKEY;
typedef struct HWND__* HWND;
typedef struct HINSTANCE__* HINSTANCE;
typedef HINSTANCE HMODULE;
typedef HANDLE HLOCAL;
typedef struct _SECURITY_ATTRIBUTES* LPSECURITY_ATTRIBUTES;

// The u prefix makes the literal char16_t, matching WCHAR; an L literal would be wchar_t.
#define TEXT(s) u##s
#define TRUE 1
#define FALSE 0
#ifndef NULL
#define NULL 0
#endif

#define WINAPI
#define CALLBACK

#define LOWORD(v) ((WORD)(((ULONG_PTR)(v)) & 0xffff))
// Bits above the low 32 are dropped: 0x00120034 gives 0x0012 here and 0x0034 from LOWORD.
#define HIWORD(v) ((WORD)((((ULONG_PTR)(v)) >> 16) & 0xffff))
