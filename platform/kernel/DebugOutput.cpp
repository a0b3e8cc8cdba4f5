// DebugOutput: OutputDebugStringA, which has no debugger to reach here and writes to standard error instead.
#include <windows.h>

#include <cstdio>
#include <cstring>

extern "C" {

void WINAPI OutputDebugStringA(LPCSTR lpOutputString)
{
    if (!lpOutputString) {
        return;
    }
    // Written as given, with no line end added: programs put their own "\n" in, as a debugger shows the text raw.
    std::fwrite(lpOutputString, 1, std::strlen(lpOutputString), stderr);
    std::fflush(stderr);
}

} // extern "C"
