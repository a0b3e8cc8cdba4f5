/* tchar.h: generic text names that _UNICODE maps to the wide or the narrow functions and entries. */
#ifndef THINWIN_TCHAR_H
#define THINWIN_TCHAR_H

#include <ctype.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>
#include <wctype.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The wide printf behind _tprintf and _ftprintf: it reads %s as wide text, as the platform's wide printf does
   (the C library's reads it as narrow), and writes UTF-8. */
int _thinwin_wprintf(const wchar_t *format, ...);
int _thinwin_fwprintf(FILE *stream, const wchar_t *format, ...);

#ifdef __cplusplus
}
#endif

#ifdef _UNICODE

typedef wchar_t _TCHAR;
typedef wchar_t _TSCHAR;
typedef wchar_t _TUCHAR;
typedef wchar_t _TXCHAR;
typedef wint_t _TINT;
#define __T(x) L##x

#define _tWinMain wWinMain
#define _tmain wmain

#define _tcslen wcslen
#define _tcscpy wcscpy
#define _tcsncpy wcsncpy
#define _tcscat wcscat
#define _tcsncat wcsncat
#define _tcscmp wcscmp
#define _tcsncmp wcsncmp
#define _tcschr wcschr
#define _tcsrchr wcsrchr
#define _tcsstr wcsstr
#define _tcsspn wcsspn
#define _tcscspn wcscspn
#define _tcspbrk wcspbrk
#define _tcstol wcstol
#define _tcstoul wcstoul
#define _tcstod wcstod
#define _tcsicmp _wcsicmp
#define _tcsnicmp _wcsnicmp
#define _ttoi _wtoi
#define _itot _itow
#define _stprintf _swprintf
#define _sntprintf _snwprintf
#define _tprintf _thinwin_wprintf
#define _ftprintf _thinwin_fwprintf
#define _istalpha iswalpha
#define _istdigit iswdigit
#define _istspace iswspace
#define _istupper iswupper
#define _istlower iswlower
#define _istalnum iswalnum
#define _istpunct iswpunct
#define _istxdigit iswxdigit
#define _totupper towupper
#define _totlower towlower

#else

typedef char _TCHAR;
typedef signed char _TSCHAR;
typedef unsigned char _TUCHAR;
typedef char _TXCHAR;
typedef int _TINT;
#define __T(x) x

#define _tWinMain WinMain
#define _tmain main

#define _tcslen strlen
#define _tcscpy strcpy
#define _tcsncpy strncpy
#define _tcscat strcat
#define _tcsncat strncat
#define _tcscmp strcmp
#define _tcsncmp strncmp
#define _tcschr strchr
#define _tcsrchr strrchr
#define _tcsstr strstr
#define _tcsspn strspn
#define _tcscspn strcspn
#define _tcspbrk strpbrk
#define _tcstol strtol
#define _tcstoul strtoul
#define _tcstod strtod
#define _tcsicmp _stricmp
#define _tcsnicmp _strnicmp
#define _ttoi atoi
#define _itot _itoa
#define _stprintf sprintf
#define _sntprintf _snprintf
#define _tprintf printf
#define _ftprintf fprintf
#define _istalpha isalpha
#define _istdigit isdigit
#define _istspace isspace
#define _istupper isupper
#define _istlower islower
#define _istalnum isalnum
#define _istpunct ispunct
#define _istxdigit isxdigit
#define _totupper toupper
#define _totlower tolower

#endif

/* Two steps, so that a macro given as the argument is expanded before the L is pasted on. */
#define _T(x) __T(x)
#define _TEXT(x) __T(x)

#endif
