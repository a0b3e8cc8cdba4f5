// MouseInput: raw pointer input into mouse messages (capture, activation, double clicks), and the cursor.
#include "user/MouseInput.h"

#include "user/Activation.h"
#include "user/HitTest.h"
#include "user/InputQueue.h"
#include "user/KeyboardInput.h"
#include "user/Resources.h"
#include "user/Window.h"
#include "user/WindowClass.h"

#include <algorithm>
#include <cstdlib>

namespace thinwin {
namespace {

struct MouseState {
    POINT cursor{};
    HCURSOR cursorShape = nullptr;
    // The last button press, to tell a double click.
    HWND lastClickWindow = nullptr;
    UINT lastClickMessage = 0;
    DWORD lastClickTime = 0;
    POINT lastClickPoint{};
};

MouseState& State()
{
    static MouseState state;
    return state;
}

constexpr DWORD kDoubleClickTime = 500;

WPARAM MouseKeyFlags()
{
    const auto& k = KeyTable();
    WPARAM flags = 0;
    if (k[VK_LBUTTON] & kKeyDown) {
        flags |= MK_LBUTTON;
    }
    if (k[VK_RBUTTON] & kKeyDown) {
        flags |= MK_RBUTTON;
    }
    if (k[VK_MBUTTON] & kKeyDown) {
        flags |= MK_MBUTTON;
    }
    if (k[VK_SHIFT] & kKeyDown) {
        flags |= MK_SHIFT;
    }
    if (k[VK_CONTROL] & kKeyDown) {
        flags |= MK_CONTROL;
    }
    return flags;
}

UINT ClientMessageFor(const RawInput& in)
{
    switch (in.kind) {
    case RawInput::Kind::Move: return WM_MOUSEMOVE;
    case RawInput::Kind::Wheel: return in.horizontal ? WM_MOUSEHWHEEL : WM_MOUSEWHEEL;
    case RawInput::Kind::ButtonDown:
        return in.button == VK_LBUTTON ? WM_LBUTTONDOWN : in.button == VK_RBUTTON ? WM_RBUTTONDOWN : WM_MBUTTONDOWN;
    case RawInput::Kind::ButtonUp:
        return in.button == VK_LBUTTON ? WM_LBUTTONUP : in.button == VK_RBUTTON ? WM_RBUTTONUP : WM_MBUTTONUP;
    case RawInput::Kind::Key: break;
    }
    return WM_NULL;
}

// The client mouse messages and their non-client twins lie at the same distance from each other.
constexpr UINT kNonClientOffset = WM_MOUSEMOVE - WM_NCMOUSEMOVE;

// A click in the client area doubles only for a class with CS_DBLCLKS; one in the frame always can, so that a
// double click on the caption reaches every window.
bool IsDoubleClick(HWND target, UINT message, bool client, DWORD now)
{
    MouseState& s = State();
    const Window* w = PeekWindowRecord(target);
    const bool candidate = w && (!client || (w->windowClass->info.style & CS_DBLCLKS)) && s.lastClickWindow == target &&
                           s.lastClickMessage == message && now - s.lastClickTime <= kDoubleClickTime &&
                           std::abs(s.cursor.x - s.lastClickPoint.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                           std::abs(s.cursor.y - s.lastClickPoint.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    s.lastClickWindow = candidate ? nullptr : target;
    s.lastClickMessage = message;
    s.lastClickTime = now;
    s.lastClickPoint = s.cursor;
    return candidate;
}

// A press on a child tells its parent, and that one its own, up to the top-level window or a window with
// WS_EX_NOPARENTNOTIFY, each with the point in its own client area.
void NotifyParentsOfPress(HWND clicked, UINT downMessage)
{
    HWND current = clicked;
    while (const Window* w = PeekWindowRecord(current)) {
        if (!IsChildStyle(*w) || (w->exStyle & WS_EX_NOPARENTNOTIFY) || !w->parent) {
            return;
        }
        const HWND parent = w->parent;
        POINT p = State().cursor;
        ScreenToClient(parent, &p);
        Send(parent, WM_PARENTNOTIFY, MAKEWPARAM(downMessage, 0), PointParam(p));
        current = parent;
    }
}

} // namespace

void ConvertMouse(const RawInput& in)
{
    MouseState& s = State();
    auto& keys = KeyTable();
    if (in.kind == RawInput::Kind::Move) {
        s.cursor = in.position;
    }
    if (in.kind == RawInput::Kind::ButtonDown) {
        keys[static_cast<std::size_t>(in.button)] |= kKeyDown;
    }
    if (in.kind == RawInput::Kind::ButtonUp) {
        keys[static_cast<std::size_t>(in.button)] &= static_cast<BYTE>(~kKeyDown);
    }

    UINT message = ClientMessageFor(in);
    WindowManager& m = Manager();
    Hit hit;
    if (m.capture && PeekWindowRecord(m.capture)) {
        hit = Hit{m.capture, HTCLIENT};
    } else {
        hit = HitTestScreen(s.cursor);
        if (!hit.window) {
            return;
        }
        Send(hit.window, WM_SETCURSOR, reinterpret_cast<WPARAM>(hit.window), MAKELPARAM(hit.code, message));
        if (!PeekWindowRecord(hit.window) || hit.code == HTERROR || hit.code == HTNOWHERE) {
            return;
        }
        if (in.kind == RawInput::Kind::ButtonDown) {
            Window* w = PeekWindowRecord(hit.window);
            const HWND top = TopLevelOf(*w)->handle;
            if (m.active != top) {
                const LRESULT answer =
                    Send(hit.window, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top), MAKELPARAM(hit.code, message));
                if (answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) {
                    ActivateWindow(top, WA_CLICKACTIVE);
                }
                if (answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT) {
                    return;
                }
            }
            if (!PeekWindowRecord(hit.window)) {
                return;
            }
        }
    }
    if (in.kind == RawInput::Kind::Wheel) {
        // The wheel goes to the focus, where the keyboard goes, not to the window under the pointer; with no focus,
        // to the active window.
        const HWND target = m.focus ? m.focus : (m.active ? m.active : hit.window);
        PushInputMessage(target, message,
                         MAKEWPARAM(MouseKeyFlags(), static_cast<WORD>(static_cast<SHORT>(in.wheelDelta))),
                         PointParam(s.cursor));
        return;
    }
    const bool client = hit.code == HTCLIENT;
    if (in.kind == RawInput::Kind::ButtonDown && !m.capture) {
        NotifyParentsOfPress(hit.window, message);
        if (!PeekWindowRecord(hit.window)) {
            return;
        }
    }
    if (in.kind == RawInput::Kind::ButtonDown && IsDoubleClick(hit.window, message, client, GetTickCount())) {
        message += WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
    }
    if (client) {
        POINT p = s.cursor;
        ScreenToClient(hit.window, &p);
        PushInputMessage(hit.window, message, MouseKeyFlags(), PointParam(p));
    } else {
        PushInputMessage(hit.window, message - kNonClientOffset, static_cast<WPARAM>(hit.code), PointParam(s.cursor));
    }
}

POINT CursorPosition()
{
    return State().cursor;
}

POINT ClampToScreen(POINT p)
{
    const SIZE screen = CurrentBackend().ScreenSize();
    p.x = std::max<LONG>(0, std::min<LONG>(p.x, screen.cx - 1));
    p.y = std::max<LONG>(0, std::min<LONG>(p.y, screen.cy - 1));
    return p;
}

void ForgetClickOn(HWND hwnd)
{
    if (State().lastClickWindow == hwnd) {
        State().lastClickWindow = nullptr;
    }
}

} // namespace thinwin

using thinwin::ClampToScreen;
using thinwin::CurrentBackend;
using thinwin::CursorResourceId;
using thinwin::MouseState;
using thinwin::QueueRawInput;
using thinwin::RawInput;
using thinwin::State;

extern "C" {

BOOL WINAPI GetCursorPos(LPPOINT lpPoint)
{
    if (!lpPoint) {
        return FALSE;
    }
    *lpPoint = State().cursor;
    return TRUE;
}

BOOL WINAPI SetCursorPos(int X, int Y)
{
    RawInput move{RawInput::Kind::Move};
    move.position = ClampToScreen(POINT{X, Y});
    QueueRawInput(move);
    State().cursor = move.position;
    return TRUE;
}

HCURSOR WINAPI SetCursor(HCURSOR hCursor)
{
    MouseState& s = State();
    const HCURSOR previous = s.cursorShape;
    s.cursorShape = hCursor;
    if (previous != hCursor) {
        CurrentBackend().ShowCursorShape(CursorResourceId(hCursor));
    }
    return previous;
}

HCURSOR WINAPI GetCursor(void)
{
    return State().cursorShape;
}

} // extern "C"
