/* WinMainProbe: a plain C program whose entry is WinMain; it reports what its start-up handed it. */
#include "CommandLineProbe.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nShowCmd)
{
    const LPSTR line = GetCommandLineA();
    const size_t length = strlen(line);
    const int inLine = lpCmdLine >= line && lpCmdLine <= line + length;
    PrintCommandLines(inLine ? (long)(lpCmdLine - line) : -1L, nShowCmd, hInstance == GetModuleHandleA(NULL),
                      hPrevInstance == NULL);
    return PROBE_EXIT_CODE;
}
