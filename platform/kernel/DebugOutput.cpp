// DebugOutput: OutputDebugStringA and W, which have no debugger to reach here and write to standard error instead.
#include "core/CodePage.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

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

void WINAPI OutputDebugStringW(LPCWSTR lpOutputString)
{
    if (!lpOutputString) {
        return;
    }
    // The wide text goes out as UTF-8, so characters outside the code page still reach the terminal.
    const std::string utf8 = thinwin::Utf8FromUnicode(thinwin::CodePointsFromWide(lpOutputString));
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
    std::fflush(stderr);
}

} // extern "C"
