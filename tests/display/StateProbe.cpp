// StateProbe: a plain Win32 program for the display tests with one overlapped window, which minimises, maximises or
// restores itself on a typed letter (n, x, r) and says on standard output each WM_SIZE and WM_SYSCOMMAND it hears.
#include "ProbeProgram.h"

#include <windows.h>

using display::ProbeProgram;

namespace {

const char* KindName(WPARAM kind)
{
    switch (kind) {
    case SIZE_MINIMIZED: return "minimized";
    case SIZE_MAXIMIZED: return "maximized";
    case SIZE_RESTORED: return "restored";
    default: return "other";
    }
}

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_SIZE:
        ProbeProgram::Say("size %s iconic=%d zoomed=%d", KindName(wParam), IsIconic(hwnd) ? 1 : 0,
                          IsZoomed(hwnd) ? 1 : 0);
        break;
    case WM_SYSCOMMAND: ProbeProgram::Say("syscommand 0x%04x", static_cast<unsigned>(wParam & 0xFFF0)); break;
    case WM_CHAR: {
        const int command = wParam == 'n' ? SW_MINIMIZE : wParam == 'x' ? SW_MAXIMIZE : wParam == 'r' ? SW_RESTORE : -1;
        if (command >= 0) {
            ShowWindow(hwnd, command);
        }
        return 0;
    }
    default: break;
    }
    return ProbeProgram::Default(hwnd, msg, wParam, lParam);
}

} // namespace

int main()
{
    const ProbeProgram probe("StateProbe", ProbeProc);
    if (!probe.Registered()) {
        return ProbeProgram::kNoClass;
    }
    if (!probe.Open("StateProbe", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 60, 320, 240)) {
        return ProbeProgram::kNoWindow;
    }
    return ProbeProgram::Run();
}
