// TimerProbe: a plain Win32 program for the display tests that sets one timer and otherwise only waits; it says
// each WM_TIMER on standard output and ends after the third.
#include "ProbeProgram.h"

#include <windows.h>

using display::ProbeProgram;

namespace {

constexpr UINT_PTR kTimerId = 1;
constexpr UINT kInterval = 200;
constexpr int kTicks = 3;

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    static int ticks = 0;
    if (msg == WM_TIMER && wParam == kTimerId) {
        ProbeProgram::Say("tick %d", ++ticks);
        if (ticks == kTicks) {
            KillTimer(hwnd, kTimerId);
            DestroyWindow(hwnd);
        }
        return 0;
    }
    return ProbeProgram::Default(hwnd, msg, wParam, lParam);
}

} // namespace

int main()
{
    const ProbeProgram probe("TimerProbe", ProbeProc);
    if (!probe.Registered()) {
        return ProbeProgram::kNoClass;
    }
    HWND window = probe.Open("TimerProbe", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 60, 240, 160);
    if (!window || !SetTimer(window, kTimerId, kInterval, nullptr)) {
        return ProbeProgram::kNoWindow;
    }
    return ProbeProgram::Run();
}
