// TWinMainProbe: a C++ program whose entry is _tWinMain built for Unicode, so it starts at wWinMain.
#include "CommandLineProbe.h"

#include <tchar.h>

static_assert(sizeof(TCHAR) == sizeof(wchar_t) && sizeof(_TCHAR) == sizeof(wchar_t), "UNICODE chooses WCHAR");

int WINAPI _tWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nShowCmd)
{
    const LPWSTR line = GetCommandLineW();
    const size_t length = _tcslen(line);
    const bool inLine = lpCmdLine >= line && lpCmdLine <= line + length;
    PrintCommandLines(inLine ? static_cast<long>(lpCmdLine - line) : -1L, nShowCmd,
                      hInstance == GetModuleHandleA(nullptr), hPrevInstance == nullptr);
    return PROBE_EXIT_CODE;
}
