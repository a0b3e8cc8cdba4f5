/* wchar.h: the C library's wide-character functions, and beside them the platform runtime's own wide ones that it
   declares here as well. */
#pragma GCC system_header
#include_next <wchar.h>

#ifndef THINWIN_WCHAR_H
#define THINWIN_WCHAR_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

int _wcsicmp(const wchar_t *string1, const wchar_t *string2);
int _wcsnicmp(const wchar_t *string1, const wchar_t *string2, size_t count);
int _wtoi(const wchar_t *str);
wchar_t *_itow(int value, wchar_t *buffer, int radix);
int _swprintf(wchar_t *buffer, const wchar_t *format, ...);
int _snwprintf(wchar_t *buffer, size_t count, const wchar_t *format, ...);

#ifdef __cplusplus
}
#endif

#endif
