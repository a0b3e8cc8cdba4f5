// HitTest: which window is under a screen point, for the mouse input, WindowFromPoint and ChildWindowFromPoint.
#include "user/HitTest.h"

#include "user/Window.h"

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
        const std::vector<HWND> children = w->children;
        for (HWND child : children) {
            Window* c = PeekWindowRecord(child);
            if (!c || !(c->style & WS_VISIBLE) || (c->style & WS_DISABLED)) {
                continue;
            }
            const RECT r = ScreenRect(*c);
            if (!PtInRect(&r, screen)) {
                continue;
            }
            const Hit hit = HitBelow(child, screen);
            if (hit.window && hit.code != HTTRANSPARENT) {
                return hit;
            }
        }
    }
    if (!PeekWindowRecord(hwnd)) {
        return {};
    }
    return Hit{hwnd, Send(hwnd, WM_NCHITTEST, 0, PointParam(screen))};
}

} // namespace

LPARAM PointParam(POINT p)
{
    return MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(p.x)), static_cast<WORD>(static_cast<SHORT>(p.y)));
}

Hit HitTestScreen(POINT screen, bool disabledAnswersError)
{
    const std::vector<HWND> tops = Manager().topLevels;
    for (HWND top : tops) {
        Window* w = PeekWindowRecord(top);
        if (!w || !(w->style & WS_VISIBLE)) {
            continue;
        }
        const RECT r = ScreenRect(*w);
        if (!PtInRect(&r, screen)) {
            continue;
        }
        // A disabled window, such as the owner of a modal box, answers every click with an error.
        if (w->style & WS_DISABLED) {
            if (disabledAnswersError) {
                return Hit{top, HTERROR};
            }
            continue;
        }
        const Hit hit = HitBelow(top, screen);
        if (hit.window && hit.code != HTTRANSPARENT) {
            return hit;
        }
    }
    return {};
}

} // namespace thinwin

using thinwin::FindWindowRecord;
using thinwin::HitTestScreen;
using thinwin::PeekWindowRecord;
using thinwin::Window;

extern "C" {

HWND WINAPI WindowFromPoint(POINT Point)
{
    // Hidden and disabled windows are passed over, and so is a window that calls the point transparent.
    return HitTestScreen(Point, false).window;
}

HWND WINAPI ChildWindowFromPoint(HWND hWndParent, POINT Point)
{
    const Window* parent = FindWindowRecord(hWndParent);
    if (!parent) {
        return nullptr;
    }
    const RECT client{0, 0, parent->client.right - parent->client.left, parent->client.bottom - parent->client.top};
    if (!PtInRect(&client, Point)) {
        return nullptr;
    }
    // Only the immediate children count, hidden, disabled and transparent ones included.
    for (HWND child : parent->children) {
        if (const Window* c = PeekWindowRecord(child); c && PtInRect(&c->rect, Point)) {
            return child;
        }
    }
    return hWndParent;
}

} // extern "C"
