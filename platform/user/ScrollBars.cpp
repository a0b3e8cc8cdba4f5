// ScrollBars: a window's own scroll bars in its frame: where they lie, their hit test, painting and mouse tracking.
#include "user/ScrollBars.h"

#include "controls/ScrollBarPainter.h"
#include "controls/ScrollBarTracking.h"
#include "user/Window.h"

namespace thinwin {
namespace {

DWORD LaidOutStyle(const Window& w)
{
    return w.frameLaidOut ? w.frameStyle : w.style;
}

bool Shows(const Window& w, int bar)
{
    if (LaidOutStyle(w) & WS_MINIMIZE) {
        return false;
    }
    return (LaidOutStyle(w) & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL)) != 0;
}

// In window coordinates: the bars lie along the client area's right and bottom edges, inside any client edge.
RECT BarRect(const Window& w, int bar)
{
    if (!Shows(w, bar)) {
        return RECT{};
    }
    const RECT& c = w.client;
    if (bar == SB_VERT) {
        return RECT{c.right, c.top, c.right + GetSystemMetrics(SM_CXVSCROLL), c.bottom};
    }
    return RECT{c.left, c.bottom, c.right, c.bottom + GetSystemMetrics(SM_CYHSCROLL)};
}

RECT CornerRect(const Window& w)
{
    if (!Shows(w, SB_VERT) || !Shows(w, SB_HORZ)) {
        return RECT{};
    }
    const RECT& c = w.client;
    return RECT{c.right, c.bottom, c.right + GetSystemMetrics(SM_CXVSCROLL), c.bottom + GetSystemMetrics(SM_CYHSCROLL)};
}

bool BarEnabled(const ScrollBarState& s)
{
    return s.disabledArrows != ESB_DISABLE_BOTH;
}

void PaintBar(const Window& w, HDC hdc, int bar)
{
    const RECT r = BarRect(w, bar);
    if (IsRectEmpty(&r)) {
        return;
    }
    const ScrollBarState& s = w.scrollBars[bar];
    PaintScrollBar(hdc, LayOutScrollBar(r, bar == SB_VERT, s), s, w.scrollPressed[bar], BarEnabled(s));
}

class WindowBarOwner final : public ScrollBarOwner {
public:
    WindowBarOwner(HWND hwnd, int bar)
        : m_hwnd(hwnd)
        , m_bar(bar)
    {
    }

    ScrollBarState* State() override
    {
        Window* w = PeekWindowRecord(m_hwnd);
        return w ? &w->scrollBars[m_bar] : nullptr;
    }

    ScrollBarGeometry Geometry() override
    {
        const Window* w = PeekWindowRecord(m_hwnd);
        if (!w) {
            return ScrollBarGeometry{};
        }
        const POINT origin = WindowOrigin(*w);
        RECT r = BarRect(*w, m_bar);
        OffsetRect(&r, origin.x, origin.y);
        return LayOutScrollBar(r, m_bar == SB_VERT, w->scrollBars[m_bar]);
    }

    void Redraw(ScrollPart pressed) override
    {
        Window* w = PeekWindowRecord(m_hwnd);
        if (!w) {
            return;
        }
        w->scrollPressed[m_bar] = pressed;
        RedrawScrollBar(m_hwnd, m_bar);
    }

    void Notify(WORD code, int position) override
    {
        Send(m_hwnd, m_bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL,
             MAKEWPARAM(code, static_cast<WORD>(static_cast<unsigned>(position))), 0);
    }

private:
    HWND m_hwnd;
    int m_bar;
};

} // namespace

void MakeWindowScrollBars(Window& w)
{
    if (w.scrollBarsMade) {
        return;
    }
    w.scrollBarsMade = true;
    for (ScrollBarState& s : w.scrollBars) {
        s = ScrollBarState{};
        s.max = 100;
    }
}

LRESULT HitTestScrollBars(const Window& w, POINT p)
{
    for (const int bar : {SB_VERT, SB_HORZ}) {
        const RECT r = BarRect(w, bar);
        if (PtInRect(&r, p)) {
            return bar == SB_VERT ? HTVSCROLL : HTHSCROLL;
        }
    }
    const RECT corner = CornerRect(w);
    if (PtInRect(&corner, p)) {
        return (w.style & WS_THICKFRAME) ? HTSIZE : HTBORDER;
    }
    return HTNOWHERE;
}

void PaintScrollBars(const Window& w, HDC hdc)
{
    PaintBar(w, hdc, SB_VERT);
    PaintBar(w, hdc, SB_HORZ);
    const RECT corner = CornerRect(w);
    if (!IsRectEmpty(&corner)) {
        FillRect(hdc, &corner, GetSysColorBrush(COLOR_BTNFACE));
    }
}

void RedrawScrollBar(HWND hwnd, int bar)
{
    const Window* w = PeekWindowRecord(hwnd);
    if (!w || !IsShowing(*w) || !Shows(*w, bar)) {
        return;
    }
    const HDC hdc = GetWindowDC(hwnd);
    PaintBar(*w, hdc, bar);
    ReleaseDC(hwnd, hdc);
}

void FillWindowScrollBarInfo(HWND hwnd, int bar, SCROLLBARINFO& info)
{
    const Window* w = PeekWindowRecord(hwnd);
    if (!w) {
        return;
    }
    WindowBarOwner owner(hwnd, bar);
    const ScrollBarState& s = w->scrollBars[bar];
    const bool shown = Shows(*w, bar) && IsShowing(*w);
    FillScrollBarInfo(owner.Geometry(), s, w->scrollPressed[bar], shown, BarEnabled(s), info);
}

void TrackWindowScrollBar(HWND hwnd, LRESULT hit, POINT screen)
{
    WindowBarOwner owner(hwnd, hit == HTVSCROLL ? SB_VERT : SB_HORZ);
    TrackScrollBar(hwnd, owner, screen);
}

} // namespace thinwin
