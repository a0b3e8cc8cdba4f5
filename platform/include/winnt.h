/* winnt.h: the character types: narrow, wide, and the generic TCHAR family that UNICODE chooses between. */
#ifndef THINWIN_WINNT_H
#define THINWIN_WINNT_H

#include <stddef.h>

/* WCHAR is the compiler's wchar_t on every target: two bytes (UTF-16) on Windows, four (UTF-32) on Linux. */
typedef wchar_t WCHAR;
typedef WCHAR *PWCHAR, *LPWCH, *PWCH, *NWPSTR, *LPWSTR, *PWSTR;
typedef const WCHAR *LPCWCH, *PCWCH, *LPCWSTR, *PCWSTR;

#ifdef UNICODE
typedef WCHAR TCHAR, *PTCHAR;
typedef WCHAR TBYTE, *PTBYTE;
typedef LPWCH LPTCH, PTCH;
typedef LPWSTR PTSTR, LPTSTR;
typedef LPCWSTR PCTSTR, LPCTSTR;
#define __TEXT(quote) L##quote
#else
typedef char TCHAR, *PTCHAR;
typedef unsigned char TBYTE, *PTBYTE;
typedef char *LPTCH, *PTCH;
typedef char *PTSTR, *LPTSTR;
typedef const char *PCTSTR, *LPCTSTR;
#define __TEXT(quote) quote
#endif

/* Two steps, so that a macro given as the argument is expanded before the L is pasted on. */
#define TEXT(quote) __TEXT(quote)

#endif
