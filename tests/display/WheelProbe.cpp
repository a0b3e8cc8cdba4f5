// WheelProbe: a plain Win32 program for the display tests with one window, which says on standard output each turn
// and tilt of the wheel it is told of, and where the pointer was.
#include "ProbeProgram.h"

#include <windows.h>
#include <windowsx.h>

using display::ProbeProgram;

namespace {

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_MOUSEWHEEL || msg == WM_MOUSEHWHEEL) {
        ProbeProgram::Say("%s %d at %d,%d", msg == WM_MOUSEWHEEL ? "wheel" : "tilt", GET_WHEEL_DELTA_WPARAM(wParam),
                          GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    }
    return ProbeProgram::Default(hwnd, msg, wParam, lParam);
}

} // namespace

int main()
{
    const ProbeProgram probe("WheelProbe", ProbeProc);
    if (!probe.Registered()) {
        return ProbeProgram::kNoClass;
    }
    if (!probe.Open("WheelProbe", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 300, 200)) {
        return ProbeProgram::kNoWindow;
    }
    return ProbeProgram::Run();
}
