// HitTest: which window is under a point, for the mouse input, WindowFromPoint and the ChildWindowFromPoint calls.
#include "user/HitTest.h"

#include "user/Window.h"
#include "user/WindowClass.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace thinwin {
namespace {

// The deepest enabled, visible window under the point that does not call itself transparent.
Hit HitBelow(HWND hwnd, POINT screen)
{
    Window* w = PeekWindowRecord(hwnd);
    if (!w) {
        return {};
    }
    const RECT client = ScreenClientRect(*w);
    if (PtInRect(&client, screen)) {
        // The children are read in place, not copied: only a hit test sent below can change the tree. When one
        // did, the walk goes on after the child where it now stands, and ends if the child or this window is gone.
        // A child's rectangle is in this window's client coordinates, where the point is placed once.
        const POINT inClient{screen.x - client.left, screen.y - client.top};
        auto at = w->children.begin();
        while (at != w->children.end()) {
            const HWND child = *at;
            Window* c = PeekWindowRecord(child);
            if (!c || !(c->style & WS_VISIBLE) || (c->style & WS_DISABLED)) {
                ++at;
                continue;
            }
            if (!PtInRect(&c->rect, inClient)) {
                ++at;
                continue;
            }
            const std::uint64_t epoch = WindowLayoutEpoch();
            const Hit hit = HitBelow(child, screen);
            if (hit.window && hit.code != HTTRANSPARENT) {
                return hit;
            }
            if (WindowLayoutEpoch() == epoch) {
                ++at;
                continue;
            }
            w = PeekWindowRecord(hwnd);
            if (!w) {
                return {};
            }
            at = std::find(w->children.begin(), w->children.end(), child);
            if (at != w->children.end()) {
                ++at;
            }
        }
    }
    if (!PeekWindowRecord(hwnd)) {
        return {};
    }
    return Hit{hwnd, Send(hwnd, WM_NCHITTEST, 0, PointParam(screen))};
}

// A group box, the one standard control RealChildWindowFromPoint looks through where it answers HTTRANSPARENT; a
// static control answers so too and is still found.
bool IsTransparentGroupBox(HWND hwnd, POINT screen)
{
    const Window* w = PeekWindowRecord(hwnd);
    if (!w || !w->windowClass->systemClass || !ClassMatches(*w->windowClass, "BUTTON") ||
        (w->style & BS_TYPEMASK) != BS_GROUPBOX) {
        return false;
    }
    return Send(hwnd, WM_NCHITTEST, 0, PointParam(screen)) == HTTRANSPARENT;
}

// The first of the parent's direct children, in Z order, that holds the client point and that the CWP_ flags do
// not pass over; the parent where none does, and NULL for a point outside its client area.
HWND ChildAtPoint(HWND parent, POINT client, UINT flags, bool throughGroupBoxes)
{
    const Window* w = FindWindowRecord(parent);
    if (!w) {
        return nullptr;
    }
    const RECT area{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
    if (!PtInRect(&area, client)) {
        return nullptr;
    }
    const POINT origin = ClientOrigin(*w);
    const POINT screen{client.x + origin.x, client.y + origin.y};
    // A snapshot: a group box asked for its hit test may change the tree.
    const std::vector<HWND> children = IsDesktop(parent) ? Manager().topLevels : w->children;
    for (HWND child : children) {
        const Window* c = PeekWindowRecord(child);
        if (!c || !PtInRect(&c->rect, client) || ((flags & CWP_SKIPINVISIBLE) && !(c->style & WS_VISIBLE)) ||
            ((flags & CWP_SKIPDISABLED) && (c->style & WS_DISABLED)) ||
            ((flags & CWP_SKIPTRANSPARENT) && (c->exStyle & WS_EX_TRANSPARENT))) {
            continue;
        }
        if (throughGroupBoxes && IsTransparentGroupBox(child, screen)) {
            continue;
        }
        return child;
    }
    return PeekWindowRecord(parent) ? parent : nullptr;
}

} // namespace

LPARAM PointParam(POINT p)
{
    return MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(p.x)), static_cast<WORD>(static_cast<SHORT>(p.y)));
}

Hit HitTestScreen(POINT screen, bool disabledAnswersError)
{
    // Read in place, as HitBelow reads children.
    const WindowList& tops = Manager().topLevels;
    auto at = tops.begin();
    while (at != tops.end()) {
        const HWND top = *at;
        Window* w = PeekWindowRecord(top);
        if (!w || !(w->style & WS_VISIBLE)) {
            ++at;
            continue;
        }
        const RECT r = ScreenRect(*w);
        if (!PtInRect(&r, screen)) {
            ++at;
            continue;
        }
        // A disabled window, such as the owner of a modal box, answers every click with an error.
        if (w->style & WS_DISABLED) {
            if (disabledAnswersError) {
                return Hit{top, HTERROR};
            }
            ++at;
            continue;
        }
        const std::uint64_t epoch = WindowLayoutEpoch();
        const Hit hit = HitBelow(top, screen);
        if (hit.window && hit.code != HTTRANSPARENT) {
            return hit;
        }
        if (WindowLayoutEpoch() == epoch) {
            ++at;
            continue;
        }
        at = std::find(tops.begin(), tops.end(), top);
        if (at != tops.end()) {
            ++at;
        }
    }
    return {};
}

} // namespace thinwin

using thinwin::ChildAtPoint;
using thinwin::HitTestScreen;

extern "C" {

HWND WINAPI WindowFromPoint(POINT Point)
{
    // Hidden and disabled windows are passed over, and so is a window that calls the point transparent.
    return HitTestScreen(Point, false).window;
}

HWND WINAPI ChildWindowFromPoint(HWND hWndParent, POINT Point)
{
    // Hidden, disabled and transparent children count as any other.
    return ChildAtPoint(hWndParent, Point, CWP_ALL, false);
}

HWND WINAPI ChildWindowFromPointEx(HWND hwnd, POINT pt, UINT flags)
{
    return ChildAtPoint(hwnd, pt, flags, false);
}

HWND WINAPI RealChildWindowFromPoint(HWND hwndParent, POINT ptParentClientCoords)
{
    // A hidden child is not one at the point, as the mouse finds windows.
    return ChildAtPoint(hwndParent, ptParentClientCoords, CWP_SKIPINVISIBLE, true);
}

} // extern "C"
