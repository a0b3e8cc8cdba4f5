/* NoEntryProbe: a program that defines no entry at all, which must fail at its start with one line, not crash. */
#include <windows.h>

int NotAnEntry(void)
{
    return (int)GetCurrentProcessId();
}
