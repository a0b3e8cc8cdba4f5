// StyleProbe: a plain Win32 program for the display tests whose window, on the key R, loses its sizing frame and its
// minimise and maximise boxes, takes the other window as its owner, and moves, as a program may change its windows
// after they show.
#include "ProbeProgram.h"

#include <windows.h>

using display::ProbeProgram;

namespace {

HWND g_owner = nullptr;

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_CHAR && (wParam == 'r' || wParam == 'R') && hwnd != g_owner) {
        const LONG_PTR style = GetWindowLongPtrA(hwnd, GWL_STYLE);
        SetWindowLongPtrA(hwnd, GWL_STYLE,
                          style & ~static_cast<LONG_PTR>(WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
        SetWindowLongPtrA(hwnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(g_owner));
        RECT rect{};
        GetWindowRect(hwnd, &rect);
        SetWindowPos(hwnd, nullptr, rect.left + 10, rect.top + 10, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        ProbeProgram::Say("restyled");
        return 0;
    }
    return ProbeProgram::Default(hwnd, msg, wParam, lParam);
}

} // namespace

int main()
{
    const ProbeProgram probe("StyleProbe", ProbeProc);
    if (!probe.Registered()) {
        return ProbeProgram::kNoClass;
    }
    g_owner = probe.Open("StyleOwner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 40, 300, 200);
    // Shown last, so it is the active window and takes the keys.
    if (!g_owner || !probe.Open("StyleWindow", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 40, 300, 200)) {
        return ProbeProgram::kNoWindow;
    }
    return ProbeProgram::Run();
}
