// WideProgram: a C++ program that starts at _tWinMain built for Unicode, and checks the wide command line it gets.
#include <windows.h>
#include <tchar.h>

#include <cstdio>

// What the test command passes: an accented word (as UTF-8 on Linux) and an argument with a space.
static const TCHAR kExpectedArguments[] = _T("\u00E9t\u00E9 \"two words\"");

int WINAPI _tWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nShowCmd)
{
    static_assert(sizeof(TCHAR) == sizeof(WCHAR), "UNICODE makes TCHAR a wide character");
    (void)nShowCmd;
    const LPCWSTR line = GetCommandLineW();
    const size_t lineLength = _tcslen(line);
    const size_t argumentsLength = _tcslen(lpCmdLine);
    bool ok = hInstance == GetModuleHandleA(nullptr) && hPrevInstance == nullptr;
    ok = ok && _tcscmp(lpCmdLine, kExpectedArguments) == 0;
    ok = ok && argumentsLength <= lineLength && _tcscmp(line + lineLength - argumentsLength, lpCmdLine) == 0;
    if (!ok) {
        std::fprintf(stderr, "wide: FAILED: the wide command line is not the one passed\n");
        return 1;
    }
    std::printf("wide: %zu characters of arguments, as passed\n", argumentsLength);
    return 0;
}
