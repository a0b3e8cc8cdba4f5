/* string.h: the C library's string functions, and beside them the case-blind comparisons the platform's runtime
   declares here. */
#pragma GCC system_header
#include_next <string.h>

#ifndef THINWIN_STRING_H
#define THINWIN_STRING_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Letters compare without regard to case as in the "C" locale: A to Z and a to z only. */
int _stricmp(const char *string1, const char *string2);
int _strnicmp(const char *string1, const char *string2, size_t count);
int _wcsicmp(const wchar_t *string1, const wchar_t *string2);
int _wcsnicmp(const wchar_t *string1, const wchar_t *string2, size_t count);

#ifdef __cplusplus
}
#endif

#endif
