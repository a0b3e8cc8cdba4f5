// ProgramNameProbe: prints its own ProgramName, so a test can run it from a folder of its choice.
#include "util/ProgramName.h"

#include <cstdio>

int main()
{
    std::printf("%s\n", ProgramName().c_str());
    return 0;
}
