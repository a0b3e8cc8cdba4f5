// FocusProbe: a plain Win32 program for the display tests with two enabled top-level windows and a disabled one,
// which says on standard output which of them each typed character reaches.
#include "ProbeProgram.h"

#include <windows.h>

using display::ProbeProgram;

namespace {

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_CHAR) {
        char title[64] = {};
        GetWindowTextA(hwnd, title, sizeof title);
        ProbeProgram::Say("%s got %c", title, static_cast<char>(wParam));
        return 0;
    }
    return ProbeProgram::Default(hwnd, msg, wParam, lParam);
}

} // namespace

int main()
{
    const ProbeProgram probe("FocusProbe", ProbeProc);
    if (!probe.Registered()) {
        return ProbeProgram::kNoClass;
    }
    // The last one shown is the active window to begin with.
    const struct {
        const char* title;
        DWORD extraStyle;
        int x;
    } windows[] = {{"FocusFirst", 0, 20}, {"FocusDisabled", WS_DISABLED, 360}, {"FocusSecond", 0, 700}};
    for (const auto& each : windows) {
        if (!probe.Open(each.title, WS_OVERLAPPEDWINDOW | WS_VISIBLE | each.extraStyle, each.x, 40, 300, 200)) {
            return ProbeProgram::kNoWindow;
        }
    }
    return ProbeProgram::Run();
}
