// WindowStates: minimising, maximising and restoring top-level windows with the platform's messages, the rectangle
// each state takes, the restored rectangle kept meanwhile, and the window placement calls that read and set them.
#include "user/WindowStates.h"

#include "user/Activation.h"
#include "user/Geometry.h"
#include "user/Window.h"

namespace thinwin {
namespace {

// Where the platform puts a minimised window when no taskbar shows it, and how wide it is there.
constexpr LONG kMinimizedPosition = -32000;
constexpr int kMinimizedWidth = 160;

enum class State { Normal, Minimized, Maximized };

State StateOf(const Window& w)
{
    if (w.style & WS_MINIMIZE) {
        return State::Minimized;
    }
    return (w.style & WS_MAXIMIZE) ? State::Maximized : State::Normal;
}

State WantedState(const Window& w, int command)
{
    switch (command) {
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE: return State::Minimized;
    case SW_SHOWMAXIMIZED: return State::Maximized;
    case SW_SHOWNORMAL:
    case SW_SHOWNOACTIVATE:
    case SW_RESTORE:
        // A window minimised from the maximised state goes back to it, as the user left it.
        if (StateOf(w) == State::Minimized && w.restoreToMaximized) {
            return State::Maximized;
        }
        return State::Normal;
    default: return StateOf(w);
    }
}

bool Activates(int command)
{
    switch (command) {
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA: return false;
    default: return true;
    }
}

DWORD StyleFor(DWORD style, State state)
{
    style &= ~static_cast<DWORD>(WS_MINIMIZE | WS_MAXIMIZE);
    if (state == State::Minimized) {
        style |= WS_MINIMIZE;
    } else if (state == State::Maximized) {
        style |= WS_MAXIMIZE;
    }
    return style;
}

// Who asked for the change: a program's show command, the window manager, which has made it already, or the style
// a window was created with, which puts the hidden window in its state for its first showing.
enum class Origin { Program, Manager, Creation };

bool HoldsFocus(HWND hwnd)
{
    const HWND focus = GetFocus();
    return focus && (focus == hwnd || IsChild(hwnd, focus));
}

BOOL ChangeState(HWND hwnd, int command, Origin origin)
{
    Window* w = PeekWindowRecord(hwnd);
    if (!w) {
        return FALSE;
    }
    const BOOL wasVisible = (w->style & WS_VISIBLE) != 0;
    const State from = StateOf(*w);
    const State to = WantedState(*w, command);
    // An iconic window may refuse to open.
    if (origin == Origin::Program && from == State::Minimized && !Send(hwnd, WM_QUERYOPEN)) {
        return wasVisible;
    }
    const bool show = origin != Origin::Creation;
    if (!wasVisible && show) {
        Send(hwnd, WM_SHOWWINDOW, TRUE, 0);
    }
    if (!(w = PeekWindowRecord(hwnd))) {
        return wasVisible;
    }
    if (from == State::Normal) {
        w->normalRect = w->rect;
    }
    RECT target = w->normalRect;
    if (to == State::Minimized) {
        w->restoreToMaximized = from == State::Maximized;
        target = MinimizedRect();
    } else if (to == State::Maximized) {
        // The window may choose its maximised size and place; the defaults cover the screen, the frame beyond it.
        MINMAXINFO info = DefaultMinMaxInfo(*w);
        Send(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        if (!(w = PeekWindowRecord(hwnd))) {
            return wasVisible;
        }
        target = PlacedRect(info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxSize.x, info.ptMaxSize.y);
    }
    w->style = StyleFor(w->style, to);
    WindowLayoutChanged();
    if (w->top) {
        w->top->host->SetStyle(w->style, w->exStyle);
    }
    const bool activate = origin == Origin::Program && Activates(command);
    w->stateChanging = true;
    SetWindowPos(hwnd, nullptr, target.left, target.top, target.right - target.left, target.bottom - target.top,
                 SWP_NOZORDER | SWP_FRAMECHANGED | (wasVisible || !show ? 0 : SWP_SHOWWINDOW) |
                     (activate ? 0 : SWP_NOACTIVATE));
    if (!(w = PeekWindowRecord(hwnd))) {
        return wasVisible;
    }
    w->stateChanging = false;
    // The move told the window its size and place, with the state's own kind of WM_SIZE.
    w->sizeAndMoveSent = true;
    if (to == State::Minimized) {
        if ((command == SW_MINIMIZE || command == SW_FORCEMINIMIZE) && GetActiveWindow() == hwnd) {
            ActivateNextAfter(hwnd);
        }
        // An iconic window takes no keys of its own; the active one hears them as system keys.
        if (PeekWindowRecord(hwnd) && HoldsFocus(hwnd)) {
            SetFocus(nullptr);
        }
    } else if (origin == Origin::Program && from == State::Minimized && GetActiveWindow() == hwnd && !GetFocus()) {
        // Activated while iconic, it got no focus then; opened, it takes it.
        SetFocus(hwnd);
    }
    return wasVisible;
}

} // namespace

RECT MinimizedRect()
{
    const int height = GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFRAME);
    return RECT{kMinimizedPosition, kMinimizedPosition, kMinimizedPosition + kMinimizedWidth,
                kMinimizedPosition + height};
}

bool ChangesState(const Window& w, int command)
{
    // Children keep to their parent's client area and show as they are.
    return IsTopLevel(w) && WantedState(w, command) != StateOf(w);
}

BOOL ShowInState(HWND hwnd, int command)
{
    return ChangeState(hwnd, command, Origin::Program);
}

void EnterStateAtCreation(HWND hwnd, DWORD createStyle)
{
    const Window* w = PeekWindowRecord(hwnd);
    if (!w || !IsTopLevel(*w) || !(createStyle & (WS_MINIMIZE | WS_MAXIMIZE))) {
        return;
    }
    ChangeState(hwnd, (createStyle & WS_MINIMIZE) ? SW_SHOWMINNOACTIVE : SW_SHOWMAXIMIZED, Origin::Creation);
}

void EnterStateByManager(HWND hwnd, int command)
{
    const Window* w = PeekWindowRecord(hwnd);
    if (w && ChangesState(*w, command)) {
        ChangeState(hwnd, command, Origin::Manager);
    }
}

} // namespace thinwin

using thinwin::FindWindowRecord;
using thinwin::MinimizedRect;
using thinwin::PlacedRect;
using thinwin::Window;

extern "C" {

BOOL WINAPI GetWindowPlacement(HWND hWnd, WINDOWPLACEMENT* lpwndpl)
{
    const Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return FALSE;
    }
    if (!lpwndpl || lpwndpl->length != sizeof(WINDOWPLACEMENT)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const bool minimized = (w->style & WS_MINIMIZE) != 0;
    const bool maximized = (w->style & WS_MAXIMIZE) != 0;
    lpwndpl->flags = minimized && w->restoreToMaximized ? WPF_RESTORETOMAXIMIZED : 0;
    lpwndpl->showCmd = minimized ? SW_SHOWMINIMIZED : maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    const RECT iconic = MinimizedRect();
    lpwndpl->ptMinPosition = minimized ? POINT{iconic.left, iconic.top} : POINT{-1, -1};
    lpwndpl->ptMaxPosition = POINT{-1, -1};
    lpwndpl->rcNormalPosition = (minimized || maximized) ? w->normalRect : w->rect;
    return TRUE;
}

BOOL WINAPI SetWindowPlacement(HWND hWnd, const WINDOWPLACEMENT* lpwndpl)
{
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return FALSE;
    }
    if (!lpwndpl || lpwndpl->length != sizeof(WINDOWPLACEMENT)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const RECT& r = lpwndpl->rcNormalPosition;
    const RECT normal =
        PlacedRect(r.left, r.top, static_cast<long long>(r.right) - r.left, static_cast<long long>(r.bottom) - r.top);
    if (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) {
        w->normalRect = normal;
    } else {
        SetWindowPos(hWnd, nullptr, normal.left, normal.top, normal.right - normal.left, normal.bottom - normal.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (!FindWindowRecord(hWnd)) {
        return FALSE;
    }
    ShowWindow(hWnd, static_cast<int>(lpwndpl->showCmd));
    // Minimising remembers the state it left; the placement says what opening the window again does.
    if ((w = FindWindowRecord(hWnd)) && (w->style & WS_MINIMIZE)) {
        w->restoreToMaximized = (lpwndpl->flags & WPF_RESTORETOMAXIMIZED) != 0;
    }
    return TRUE;
}

} // extern "C"