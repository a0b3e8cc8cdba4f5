/* stdlib.h: the C library's general functions, and beside them the platform runtime's conversions between integers
   and text that it declares here. */
#pragma GCC system_header
#include_next <stdlib.h>

#ifndef THINWIN_STDLIB_H
#define THINWIN_STDLIB_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

char *_itoa(int value, char *buffer, int radix);
wchar_t *_itow(int value, wchar_t *buffer, int radix);
int _wtoi(const wchar_t *str);

#ifdef __cplusplus
}
#endif

#endif
