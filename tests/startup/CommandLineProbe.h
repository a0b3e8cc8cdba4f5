/* CommandLineProbe: what each start-up probe prints, in one form the tests read, from C and from C++. */
#ifndef THINWIN_COMMAND_LINE_PROBE_H
#define THINWIN_COMMAND_LINE_PROBE_H

#include <windows.h>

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

/* tailOffset is where the entry's lpCmdLine lies in the whole line, or -1 for an entry that gets none. */
static void PrintCommandLines(long tailOffset, int showCommand, int instanceIsModule, int previousIsNull)
{
    PrintWide("wide", GetCommandLineW());
    PrintAnsi("ansi", GetCommandLineA());
    printf("tail %ld\nshow %d\ninstance %d\nprevious %d\n", tailOffset, showCommand, instanceIsModule, previousIsNull);
}

#endif
