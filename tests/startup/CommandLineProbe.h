/* CommandLineProbe: what each start-up probe prints, in one form the tests read, from C and from C++. */
#ifndef THINWIN_COMMAND_LINE_PROBE_H
#define THINWIN_COMMAND_LINE_PROBE_H

#include <windows.h>
#include <tchar.h>

#include <stdio.h>
#include <string.h>
#include <wchar.h>

/* The code the probes' entries return, which the process must end with. */
#define PROBE_EXIT_CODE 23

/* Each character as hexadecimal, so that blanks, quotes and non-ASCII bytes survive the trip through the pipe. */
static void PrintWide(const char *label, const WCHAR *text)
{
    printf("%s", label);
    for (; *text; ++text) {
        printf(" %lx", (unsigned long)*text);
    }
    printf("\n");
}

static void PrintAnsi(const char *label, const CHAR *text)
{
    printf("%s", label);
    for (; *text; ++text) {
        printf(" %x", (unsigned)(unsigned char)*text);
    }
    printf("\n");
}

/* The same lines of generic text in every probe: a narrow one prints them through printf, a Unicode one through the
   wide functions, and both must print the same UTF-8 after the narrow lines before. */
static void PrintGenericText(void)
{
    TCHAR buffer[32];
    _stprintf(buffer, _T("%s %d"), _T("\u00E9t\u00E9"), 5);
    _tprintf(_T("tchar %s %d\n"), buffer, _tcsicmp(_T("ABC"), _T("abc")));
}

/* tailOffset is where the entry's lpCmdLine lies in the whole line, or -1 for an entry that gets none. */
static void PrintCommandLines(long tailOffset, int showCommand, int instanceIsModule, int previousIsNull)
{
    PrintWide("wide", GetCommandLineW());
    PrintAnsi("ansi", GetCommandLineA());
    printf("tail %ld\nshow %d\ninstance %d\nprevious %d\n", tailOffset, showCommand, instanceIsModule, previousIsNull);
    PrintGenericText();
}

#endif
