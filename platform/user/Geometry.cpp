// Geometry: showing, moving and sizing windows with the platform's messages, and mapping coordinates.
#include "core/RectArithmetic.h"
#include "gdi/ColorRef.h"
#include "user/Activation.h"
#include "user/Geometry.h"
#include "user/NonClient.h"
#include "user/Painting.h"
#include "user/Window.h"
#include "user/WindowClass.h"
#include "user/WindowStates.h"

#include <algorithm>

namespace thinwin {
namespace {

constexpr long long kMinWindowCoordinate = -32768;
constexpr long long kMaxWindowCoordinate = 32767;

} // namespace

void SendFirstSizeAndMove(HWND hwnd)
{
    Window* w = PeekWindowRecord(hwnd);
    if (!w || w->sizeAndMoveSent) {
        return;
    }
    w->sizeAndMoveSent = true;
    const int width = w->client.right - w->client.left;
    const int height = w->client.bottom - w->client.top;
    const WPARAM kind = (w->style & WS_MINIMIZE)   ? SIZE_MINIMIZED
                        : (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                                   : SIZE_RESTORED;
    Send(hwnd, WM_SIZE, kind, MAKELPARAM(width, height));
    if (!(w = PeekWindowRecord(hwnd))) {
        return;
    }
    const POINT at{w->rect.left + w->client.left, w->rect.top + w->client.top};
    Send(hwnd, WM_MOVE, 0, MAKELPARAM(at.x, at.y));
}

MINMAXINFO DefaultMinMaxInfo(const Window&)
{
    MINMAXINFO info{};
    const int frame = GetSystemMetrics(SM_CXFRAME);
    info.ptMaxSize = POINT{GetSystemMetrics(SM_CXMAXIMIZED), GetSystemMetrics(SM_CYMAXIMIZED)};
    info.ptMaxPosition = POINT{-frame, -frame};
    info.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    info.ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
    return info;
}

RECT PlacedRect(long long x, long long y, long long cx, long long cy)
{
    const RECT placed = RECT{static_cast<LONG>(std::clamp<long long>(x, kMinWindowCoordinate, kMaxWindowCoordinate)),
                             static_cast<LONG>(std::clamp<long long>(y, kMinWindowCoordinate, kMaxWindowCoordinate)),
                             static_cast<LONG>(std::clamp<long long>(cx, 0, kMaxWindowCoordinate)),
                             static_cast<LONG>(std::clamp<long long>(cy, 0, kMaxWindowCoordinate))};
    return RECT{placed.left, placed.top, placed.left + placed.right, placed.top + placed.bottom};
}

namespace {

// Holds the position and size a WINDOWPOS asks for to the window range (see PlacedRect).
void HoldToWindowRange(WINDOWPOS& wp)
{
    const RECT r = PlacedRect(wp.x, wp.y, wp.cx, wp.cy);
    wp.x = r.left;
    wp.y = r.top;
    wp.cx = r.right - r.left;
    wp.cy = r.bottom - r.top;
}

void Reorder(Window& w, HWND insertAfter)
{
    WindowList* siblings = &Manager().topLevels;
    if (Window* parent = PeekWindowRecord(w.parent)) {
        siblings = &parent->children;
    }
    if (insertAfter == w.handle) {
        return;
    }
    auto self = std::find(siblings->begin(), siblings->end(), w.handle);
    if (self == siblings->end()) {
        return;
    }
    siblings->erase(self);
    WindowLayoutChanged();
    if (insertAfter == HWND_BOTTOM) {
        siblings->push_back(w.handle);
        return;
    }
    auto after = std::find(siblings->begin(), siblings->end(), insertAfter);
    if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST ||
        after == siblings->end()) {
        siblings->insert(siblings->begin(), w.handle);
    } else {
        siblings->insert(after + 1, w.handle);
    }
}

// What a size change uncovers of the client area: all of it for classes that redraw on that change, otherwise
// the strips that were not there before.
void InvalidateResizedClient(Window& w, const RECT& oldClient, bool clientMoved)
{
    const int oldW = oldClient.right - oldClient.left;
    const int oldH = oldClient.bottom - oldClient.top;
    const int newW = w.client.right - w.client.left;
    const int newH = w.client.bottom - w.client.top;
    const UINT classStyle = w.windowClass->info.style;
    if (clientMoved || (newW != oldW && (classStyle & CS_HREDRAW)) || (newH != oldH && (classStyle & CS_VREDRAW))) {
        InvalidateWindow(w, nullptr, Erase::Yes, Children::Included);
        return;
    }
    if (newW > oldW) {
        const RECT strip{oldW, 0, newW, newH};
        InvalidateWindow(w, &strip, Erase::Yes, Children::Included);
    }
    if (newH > oldH) {
        const RECT strip{0, oldH, newW, newH};
        InvalidateWindow(w, &strip, Erase::Yes, Children::Included);
    }
}

bool IsActivatingCommand(int command)
{
    switch (command) {
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA:
    case SW_SHOWMINNOACTIVE:
    case SW_MINIMIZE:
    case SW_FORCEMINIMIZE: return false;
    default: return true;
    }
}

} // namespace
} // namespace thinwin

using thinwin::ActivateNextAfter;
using thinwin::ActivateWindow;
using thinwin::ChangesState;
using thinwin::Children;
using thinwin::ClientOrigin;
using thinwin::ClientRectForStyle;
using thinwin::Erase;
using thinwin::FindWindowRecord;
using thinwin::HoldToWindowRange;
using thinwin::InvalidateFrame;
using thinwin::InvalidateResizedClient;
using thinwin::InvalidateUncovered;
using thinwin::InvalidateWindow;
using thinwin::IsActivatingCommand;
using thinwin::IsChildStyle;
using thinwin::IsDesktop;
using thinwin::IsShowing;
using thinwin::IsTopLevel;
using thinwin::LeaveFocusAndCapture;
using thinwin::Manager;
using thinwin::MenuRow;
using thinwin::Nesting;
using thinwin::Offset;
using thinwin::PeekWindowRecord;
using thinwin::Reorder;
using thinwin::ResizeTopLevelSurface;
using thinwin::ScreenRect;
using thinwin::Send;
using thinwin::SendFirstSizeAndMove;
using thinwin::ShowInState;
using thinwin::Window;
using thinwin::WindowLayoutChanged;
using thinwin::WindowManager;
using thinwin::Wrap;

extern "C" {

BOOL WINAPI SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags)
{
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return FALSE;
    }
    if (IsDesktop(hWnd)) {
        // The desktop is where the screen is; the system places it, not the program.
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    // The window to go behind is checked like the window itself, unless the order is to stay as it is.
    const bool placeInOrder = hWndInsertAfter == HWND_TOP || hWndInsertAfter == HWND_BOTTOM ||
                              hWndInsertAfter == HWND_TOPMOST || hWndInsertAfter == HWND_NOTOPMOST;
    if (!(uFlags & SWP_NOZORDER) && !placeInOrder && !FindWindowRecord(hWndInsertAfter)) {
        return FALSE;
    }

    WINDOWPOS wp{hWnd, hWndInsertAfter, X, Y, cx, cy, uFlags};
    if (uFlags & SWP_NOSIZE) {
        wp.cx = w->rect.right - w->rect.left;
        wp.cy = w->rect.bottom - w->rect.top;
    }
    if (uFlags & SWP_NOMOVE) {
        wp.x = w->rect.left;
        wp.y = w->rect.top;
    }
    // Sizes below zero mean an empty window; positions and sizes beyond the window range are held to it.
    HoldToWindowRange(wp);
    const bool wasVisible = (w->style & WS_VISIBLE) != 0;

    if (!(uFlags & SWP_NOSENDCHANGING)) {
        Send(hWnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
        if (!(w = PeekWindowRecord(hWnd))) {
            return FALSE;
        }
    }
    // Whatever the handler changed, the flags still decide what keeps its old value.
    if (wp.flags & SWP_NOSIZE) {
        wp.cx = w->rect.right - w->rect.left;
        wp.cy = w->rect.bottom - w->rect.top;
    }
    if (wp.flags & SWP_NOMOVE) {
        wp.x = w->rect.left;
        wp.y = w->rect.top;
    }
    HoldToWindowRange(wp);

    const RECT oldRect = w->rect;
    const RECT oldClient = w->client;
    const POINT oldClientOrigin = ClientOrigin(*w);
    const RECT newRect{wp.x, wp.y, wp.x + wp.cx, wp.y + wp.cy};
    const bool sized = (newRect.right - newRect.left) != (oldRect.right - oldRect.left) ||
                       (newRect.bottom - newRect.top) != (oldRect.bottom - oldRect.top);
    const bool moved = newRect.left != oldRect.left || newRect.top != oldRect.top;
    const bool frameChanged = (wp.flags & SWP_FRAMECHANGED) != 0;

    RECT newClient = oldClient;
    if (sized || frameChanged) {
        NCCALCSIZE_PARAMS params{};
        params.rgrc[0] = newRect;
        params.rgrc[1] = oldRect;
        params.rgrc[2] = Offset(oldClient, oldRect.left, oldRect.top);
        params.lppos = &wp;
        Send(hWnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
        if (!(w = PeekWindowRecord(hWnd))) {
            return FALSE;
        }
        newClient = Offset(params.rgrc[0], -newRect.left, -newRect.top);
    }

    const bool showing = (wp.flags & SWP_SHOWWINDOW) && !wasVisible;
    const bool hiding = (wp.flags & SWP_HIDEWINDOW) && wasVisible;
    w->rect = newRect;
    w->client = newClient;
    if (showing) {
        w->style |= WS_VISIBLE;
    }
    if (hiding) {
        w->style &= ~static_cast<DWORD>(WS_VISIBLE);
    }
    WindowLayoutChanged();
    // Showing and hiding leave the z-order as it was; only a real move in the order changes it.
    if (!(wp.flags & (SWP_NOZORDER | SWP_SHOWWINDOW | SWP_HIDEWINDOW))) {
        Reorder(*w, wp.hwndInsertAfter);
    }

    if (w->top) {
        if (sized) {
            ResizeTopLevelSurface(*w);
        }
        if (sized || moved) {
            w->top->host->SetBounds(ScreenRect(*w));
        }
        if (showing || hiding) {
            w->top->host->SetVisible(showing);
        }
    }

    const bool clientSized = (newClient.right - newClient.left) != (oldClient.right - oldClient.left) ||
                             (newClient.bottom - newClient.top) != (oldClient.bottom - oldClient.top);
    const POINT newClientOrigin = ClientOrigin(*w);
    const bool clientMoved = newClientOrigin.x != oldClientOrigin.x || newClientOrigin.y != oldClientOrigin.y;

    if (!(wp.flags & SWP_NOREDRAW)) {
        Window* parent = PeekWindowRecord(w->parent);
        if (hiding) {
            if (parent) {
                InvalidateUncovered(*parent, oldRect);
            }
        } else if (showing) {
            InvalidateFrame(*w);
            InvalidateWindow(*w, nullptr, Erase::Yes, Children::Included);
        } else if (IsShowing(*w) && (sized || moved || frameChanged)) {
            if (parent) {
                // A child's pixels live in its parent's surface: its old place shows the parent again, and the
                // child draws afresh where it now is.
                InvalidateUncovered(*parent, oldRect);
                InvalidateFrame(*w);
                InvalidateWindow(*w, nullptr, Erase::Yes, Children::Included);
            } else {
                if (sized || frameChanged) {
                    InvalidateFrame(*w);
                }
                if (sized || frameChanged) {
                    InvalidateResizedClient(*w, oldClient,
                                            frameChanged &&
                                                (newClient.left != oldClient.left || newClient.top != oldClient.top));
                }
            }
        }
    }

    if (!clientSized) {
        wp.flags |= SWP_NOCLIENTSIZE;
    }
    if (!clientMoved) {
        wp.flags |= SWP_NOCLIENTMOVE;
    }

    if (!(wp.flags & SWP_NOACTIVATE) && IsTopLevel(*w) && (w->style & WS_VISIBLE) && !hiding) {
        ActivateWindow(hWnd, WA_ACTIVE);
    }
    if (!PeekWindowRecord(hWnd)) {
        return TRUE;
    }

    Send(hWnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
    if (hiding && PeekWindowRecord(hWnd) && Manager().active == hWnd) {
        ActivateNextAfter(hWnd);
    }
    return TRUE;
}

BOOL WINAPI MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint)
{
    if (!SetWindowPos(hWnd, nullptr, X, Y, nWidth, nHeight,
                      SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0 : SWP_NOREDRAW))) {
        return FALSE;
    }
    // A repainting move paints the window at once, before MoveWindow returns; what it uncovered of its parent
    // waits for the parent's next WM_PAINT.
    if (bRepaint && PeekWindowRecord(hWnd)) {
        UpdateWindow(hWnd);
    }
    return TRUE;
}

BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow)
{
    Window* w = FindWindowRecord(hWnd);
    if (!w) {
        return FALSE;
    }
    if (IsDesktop(hWnd)) {
        // The desktop stays on the screen, and it was visible before.
        return TRUE;
    }
    if (nCmdShow < SW_HIDE || nCmdShow > SW_MAX) {
        SetLastError(ERROR_INVALID_SHOWWIN_COMMAND);
        return FALSE;
    }
    WindowManager& m = Manager();
    if (IsTopLevel(*w) && !m.firstShowDone) {
        m.firstShowDone = true;
        STARTUPINFOA startup{};
        GetStartupInfoA(&startup);
        // The launcher's show command replaces the first plain showing of the process.
        if ((startup.dwFlags & STARTF_USESHOWWINDOW) &&
            (nCmdShow == SW_SHOWNORMAL || nCmdShow == SW_SHOW || nCmdShow == SW_SHOWDEFAULT)) {
            nCmdShow = startup.wShowWindow;
        }
    }
    if (nCmdShow == SW_SHOWDEFAULT) {
        STARTUPINFOA startup{};
        GetStartupInfoA(&startup);
        nCmdShow = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWNORMAL;
    }

    const BOOL wasVisible = (w->style & WS_VISIBLE) != 0;
    const bool child = IsChildStyle(*w);
    if (nCmdShow == SW_HIDE) {
        if (!wasVisible) {
            return FALSE;
        }
        Send(hWnd, WM_SHOWWINDOW, FALSE, 0);
        if (!PeekWindowRecord(hWnd)) {
            return wasVisible;
        }
        SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | (child ? SWP_NOACTIVATE | SWP_NOZORDER : 0));
        if (PeekWindowRecord(hWnd)) {
            LeaveFocusAndCapture(hWnd);
        }
        return wasVisible;
    }

    if (ChangesState(*w, nCmdShow)) {
        return ShowInState(hWnd, nCmdShow);
    }
    const bool activate = !child && IsActivatingCommand(nCmdShow);
    if (wasVisible) {
        if (activate && m.active != hWnd) {
            ActivateWindow(hWnd, WA_ACTIVE);
        }
        return wasVisible;
    }
    Send(hWnd, WM_SHOWWINDOW, TRUE, 0);
    if (!PeekWindowRecord(hWnd)) {
        return wasVisible;
    }
    SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOSIZE | SWP_NOMOVE | (activate ? 0 : SWP_NOACTIVATE));
    SendFirstSizeAndMove(hWnd);
    return wasVisible;
}

BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect)
{
    const Window* w = FindWindowRecord(hWnd);
    if (!w || !lpRect) {
        return FALSE;
    }
    *lpRect = ScreenRect(*w);
    return TRUE;
}

BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect)
{
    const Window* w = FindWindowRecord(hWnd);
    if (!w || !lpRect) {
        return FALSE;
    }
    *lpRect = RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
    return TRUE;
}

BOOL WINAPI ScreenToClient(HWND hWnd, LPPOINT lpPoint)
{
    const Window* w = FindWindowRecord(hWnd);
    if (!w || !lpPoint) {
        return FALSE;
    }
    const POINT o = ClientOrigin(*w);
    lpPoint->x = Wrap(static_cast<long long>(lpPoint->x) - o.x);
    lpPoint->y = Wrap(static_cast<long long>(lpPoint->y) - o.y);
    return TRUE;
}

BOOL WINAPI ClientToScreen(HWND hWnd, LPPOINT lpPoint)
{
    const Window* w = FindWindowRecord(hWnd);
    if (!w || !lpPoint) {
        return FALSE;
    }
    const POINT o = ClientOrigin(*w);
    lpPoint->x = Wrap(static_cast<long long>(lpPoint->x) + o.x);
    lpPoint->y = Wrap(static_cast<long long>(lpPoint->y) + o.y);
    return TRUE;
}

int WINAPI MapWindowPoints(HWND hWndFrom, HWND hWndTo, LPPOINT lpPoints, UINT cPoints)
{
    POINT from{0, 0};
    POINT to{0, 0};
    if (hWndFrom && hWndFrom != GetDesktopWindow()) {
        const Window* w = FindWindowRecord(hWndFrom);
        if (!w) {
            return 0;
        }
        from = ClientOrigin(*w);
    }
    if (hWndTo && hWndTo != GetDesktopWindow()) {
        const Window* w = FindWindowRecord(hWndTo);
        if (!w) {
            return 0;
        }
        to = ClientOrigin(*w);
    }
    const LONG dx = Wrap(static_cast<long long>(from.x) - to.x);
    const LONG dy = Wrap(static_cast<long long>(from.y) - to.y);
    for (UINT i = 0; lpPoints && i < cPoints; ++i) {
        lpPoints[i].x = Wrap(static_cast<long long>(lpPoints[i].x) + dx);
        lpPoints[i].y = Wrap(static_cast<long long>(lpPoints[i].y) + dy);
    }
    SetLastError(ERROR_SUCCESS);
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

BOOL WINAPI AdjustWindowRectEx(LPRECT lpRect, DWORD dwStyle, BOOL bMenu, DWORD dwExStyle)
{
    if (!lpRect) {
        return FALSE;
    }
    // The frame's widths do not depend on the size, so measure them on any rectangle large enough.
    const RECT probe{0, 0, 10000, 10000};
    const RECT client = ClientRectForStyle(probe, dwStyle, dwExStyle, bMenu != FALSE ? MenuRow::Shown : MenuRow::None,
                                           (dwStyle & WS_CHILD) ? Nesting::Child : Nesting::TopLevel);
    lpRect->left -= client.left - probe.left;
    lpRect->top -= client.top - probe.top;
    lpRect->right += probe.right - client.right;
    lpRect->bottom += probe.bottom - client.bottom;
    return TRUE;
}

BOOL WINAPI AdjustWindowRect(LPRECT lpRect, DWORD dwStyle, BOOL bMenu)
{
    return AdjustWindowRectEx(lpRect, dwStyle, bMenu, 0);
}

BOOL WINAPI IsIconic(HWND hWnd)
{
    const Window* w = FindWindowRecord(hWnd);
    return w && (w->style & WS_MINIMIZE);
}

BOOL WINAPI IsZoomed(HWND hWnd)
{
    const Window* w = FindWindowRecord(hWnd);
    return w && (w->style & WS_MAXIMIZE);
}

} // extern "C"
