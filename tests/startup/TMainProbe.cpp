// TMainProbe: a C++ console-style program whose entry is _tmain built for Unicode, so it starts at wmain.
#include "CommandLineProbe.h"

int _tmain(int argc, _TCHAR** argv)
{
    printf("argc %d\n", argc);
    for (int i = 0; i < argc; ++i) {
        PrintWide("argument", argv[i]);
    }
    PrintCommandLines(-1L, SW_SHOWDEFAULT, 1, 1);
    return argv[argc] == nullptr ? PROBE_EXIT_CODE : 1;
}
