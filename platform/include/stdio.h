/* stdio.h: the C library's input and output, and beside it the platform runtime's counted and wide formatting that
   it declares here. */
#pragma GCC system_header
#include_next <stdio.h>

#ifndef THINWIN_STDIO_H
#define THINWIN_STDIO_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* At most count characters: a text of exactly count gets no terminating NUL, a longer one is cut and answers -1. */
int _snprintf(char *buffer, size_t count, const char *format, ...);
int _snwprintf(wchar_t *buffer, size_t count, const wchar_t *format, ...);
/* The platform's older wide sprintf, which takes no count. In the wide ones, as in all of the platform's wide
   formatting, %s and %c take wide text and %S and %C narrow; %hs and %ls say which whatever the function. */
int _swprintf(wchar_t *buffer, const wchar_t *format, ...);

#ifdef __cplusplus
}
#endif

#endif
