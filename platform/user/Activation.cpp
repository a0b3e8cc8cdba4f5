// Activation: the active window, the keyboard focus and the mouse capture, with the platform's messages.
#include "user/Activation.h"
#include "user/Window.h"

#include <algorithm>

namespace thinwin {
namespace {

bool IsInSubtree(HWND root, HWND hwnd)
{
    return hwnd && (hwnd == root || IsChild(root, hwnd));
}

void BringToTop(HWND hwnd)
{
    auto& tops = Manager().topLevels;
    auto at = std::find(tops.begin(), tops.end(), hwnd);
    if (at != tops.end()) {
        tops.erase(at);
        tops.insert(tops.begin(), hwnd);
        WindowLayoutChanged();
    }
}

// WM_ACTIVATE's high word: whether the window being activated or deactivated is minimised.
WORD MinimizedFlag(HWND hwnd)
{
    const Window* w = PeekWindowRecord(hwnd);
    return w && (w->style & WS_MINIMIZE) ? 1 : 0;
}

} // namespace

void ActivateWindow(HWND hwnd, WORD how)
{
    WindowManager& m = Manager();
    Window* w = PeekWindowRecord(hwnd);
    if (!w || !IsTopLevel(*w) || w->destroying || m.active == hwnd) {
        return;
    }
    const HWND previous = m.active;
    BringToTop(hwnd);
    if (PeekWindowRecord(previous)) {
        Send(previous, WM_NCACTIVATE, FALSE, 0);
        Send(previous, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, MinimizedFlag(previous)), reinterpret_cast<LPARAM>(hwnd));
    }
    if (!PeekWindowRecord(hwnd)) {
        return;
    }
    if (!m.appActive) {
        m.appActive = true;
        Send(hwnd, WM_ACTIVATEAPP, TRUE, 0);
    }
    m.active = hwnd;
    Send(hwnd, WM_NCACTIVATE, TRUE, 0);
    Send(hwnd, WM_ACTIVATE, MAKEWPARAM(how, MinimizedFlag(hwnd)), reinterpret_cast<LPARAM>(previous));
}

void ActivateNextAfter(HWND leaving)
{
    WindowManager& m = Manager();
    for (HWND candidate : m.topLevels) {
        const Window* c = PeekWindowRecord(candidate);
        // An iconic window is not one to work in: activation passes it by.
        if (candidate != leaving && c && !c->destroying && (c->style & WS_VISIBLE) &&
            !(c->style & (WS_DISABLED | WS_MINIMIZE))) {
            ActivateWindow(candidate, WA_ACTIVE);
            return;
        }
    }
    // Nothing takes over: the program itself stops being the active one.
    if (m.active != leaving) {
        return;
    }
    Send(leaving, WM_NCACTIVATE, FALSE, 0);
    Send(leaving, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, MinimizedFlag(leaving)), 0);
    m.active = nullptr;
    if (m.appActive) {
        m.appActive = false;
        Send(leaving, WM_ACTIVATEAPP, FALSE, 0);
    }
    if (IsInSubtree(leaving, m.focus)) {
        const HWND focus = m.focus;
        m.focus = nullptr;
        Send(focus, WM_KILLFOCUS, 0, 0);
    }
}

void LeaveFocusAndCapture(HWND hwnd)
{
    WindowManager& m = Manager();
    if (m.active == hwnd) {
        ActivateNextAfter(hwnd);
    }
    if (IsInSubtree(hwnd, m.focus)) {
        Window* w = PeekWindowRecord(hwnd);
        if (w && IsChildStyle(*w) && PeekWindowRecord(w->parent)) {
            SetFocus(w->parent);
        } else {
            const HWND focus = m.focus;
            m.focus = nullptr;
            Send(focus, WM_KILLFOCUS, 0, 0);
        }
    }
    if (IsInSubtree(hwnd, m.capture)) {
        ReleaseCapture();
    }
}

} // namespace thinwin

using thinwin::ActivateWindow;
using thinwin::FindWindowRecord;
using thinwin::IsDesktop;
using thinwin::Manager;
using thinwin::PeekWindowRecord;
using thinwin::Send;
using thinwin::TopLevelOf;
using thinwin::Window;
using thinwin::WindowManager;

extern "C" {

HWND WINAPI SetFocus(HWND hWnd)
{
    WindowManager& m = Manager();
    if (!hWnd) {
        const HWND previous = m.focus;
        if (previous) {
            m.focus = nullptr;
            Send(previous, WM_KILLFOCUS, 0, 0);
        }
        return previous;
    }
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return nullptr;
    }
    if (IsDesktop(hWnd)) {
        // The desktop is not attached to the program's queue, so it cannot take the program's keyboard focus.
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    if (m.focus == hWnd) {
        return hWnd;
    }
    // Focus on a window of an inactive top-level window activates that top-level window first.
    const HWND top = TopLevelOf(*w)->handle;
    if (m.active != top) {
        ActivateWindow(top, WA_ACTIVE);
    }
    if (!PeekWindowRecord(hWnd)) {
        return nullptr;
    }
    const HWND previous = m.focus;
    if (previous == hWnd) {
        return previous;
    }
    m.focus = hWnd;
    if (PeekWindowRecord(previous)) {
        Send(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hWnd), 0);
    }
    if (m.focus == hWnd && PeekWindowRecord(hWnd)) {
        Send(hWnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    }
    return previous;
}

HWND WINAPI GetFocus(void)
{
    return Manager().focus;
}

HWND WINAPI SetActiveWindow(HWND hWnd)
{
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return nullptr;
    }
    if (IsDesktop(hWnd)) {
        // Only a window attached to the program's queue becomes its active window.
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    const HWND previous = Manager().active;
    ActivateWindow(TopLevelOf(*w)->handle, WA_ACTIVE);
    return previous;
}

HWND WINAPI GetActiveWindow(void)
{
    return Manager().active;
}

HWND WINAPI GetForegroundWindow(void)
{
    return Manager().active;
}

BOOL WINAPI SetForegroundWindow(HWND hWnd)
{
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return FALSE;
    }
    ActivateWindow(TopLevelOf(*w)->handle, WA_ACTIVE);
    return TRUE;
}

HWND WINAPI SetCapture(HWND hWnd)
{
    WindowManager& m = Manager();
    if (hWnd && !FindWindowRecord(hWnd)) {
        return nullptr;
    }
    if (IsDesktop(hWnd)) {
        // Only a window of the program's own thread takes the mouse; the desktop is the system's.
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    const HWND previous = m.capture;
    m.capture = hWnd;
    if (previous && previous != hWnd && PeekWindowRecord(previous)) {
        Send(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hWnd));
    }
    return previous;
}

BOOL WINAPI ReleaseCapture(void)
{
    WindowManager& m = Manager();
    const HWND previous = m.capture;
    m.capture = nullptr;
    if (previous && PeekWindowRecord(previous)) {
        Send(previous, WM_CAPTURECHANGED, 0, 0);
    }
    return TRUE;
}

HWND WINAPI GetCapture(void)
{
    return Manager().capture;
}

} // extern "C"
