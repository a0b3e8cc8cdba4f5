// WindowEnabling: whether a window takes input, and what it gives up when it is disabled.
#include "user/Window.h"

using thinwin::FindWindowRecord;
using thinwin::Manager;
using thinwin::PeekWindowRecord;
using thinwin::Send;
using thinwin::Window;
using thinwin::WindowManager;

extern "C" {

BOOL WINAPI IsWindowEnabled(HWND hWnd)
{
    const Window* w = FindWindowRecord(hWnd);
    return w && !(w->style & WS_DISABLED);
}

BOOL WINAPI EnableWindow(HWND hWnd, BOOL bEnable)
{
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return FALSE;
    }
    const BOOL wasDisabled = (w->style & WS_DISABLED) != 0;
    if (bEnable && wasDisabled) {
        w->style &= ~static_cast<DWORD>(WS_DISABLED);
        Send(hWnd, WM_ENABLE, TRUE, 0);
    } else if (!bEnable && !wasDisabled) {
        // A window being disabled is first told to cancel what it was doing with the mouse: WM_CANCELMODE, whose
        // default releases the capture. It loses the focus before WM_ENABLE.
        w->style |= WS_DISABLED;
        Send(hWnd, WM_CANCELMODE, 0, 0);
        WindowManager& m = Manager();
        if (m.focus && (m.focus == hWnd || IsChild(hWnd, m.focus))) {
            SetFocus(nullptr);
        }
        if (!PeekWindowRecord(hWnd)) {
            return FALSE;
        }
        Send(hWnd, WM_ENABLE, FALSE, 0);
    }
    return wasDisabled;
}

} // extern "C"
