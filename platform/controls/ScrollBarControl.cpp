// ScrollBarControl: the predefined "SCROLLBAR" window class, a window procedure over the public Win32 API.
#include "controls/ScrollBarControl.h"

#include "controls/ScrollBarModel.h"
#include "controls/ScrollBarPainter.h"
#include "controls/ScrollBarTracking.h"

#include <windows.h>
#include <windowsx.h>

namespace thinwin {
namespace {

// Kept behind the window's only extra word from WM_NCCREATE to WM_NCDESTROY; a control's range starts empty.
struct ControlState {
    ScrollBarState bar;
    ScrollPart pressed = ScrollPart::None;
};

// Null before WM_NCCREATE, after WM_NCDESTROY and once the window is gone: every message the control sends may
// destroy it.
ControlState* StateOf(HWND hwnd)
{
    return IsWindow(hwnd) ? reinterpret_cast<ControlState*>(GetWindowLongPtrA(hwnd, 0)) : nullptr;
}

bool IsVertical(HWND hwnd)
{
    return (GetWindowLongPtrA(hwnd, GWL_STYLE) & SBS_VERT) != 0;
}

ScrollBarGeometry GeometryOf(HWND hwnd, const ControlState& s)
{
    RECT client;
    GetClientRect(hwnd, &client);
    return LayOutScrollBar(client, IsVertical(hwnd), s.bar);
}

void Paint(HWND hwnd, HDC hdc, const ControlState& s)
{
    const bool enabled = IsWindowEnabled(hwnd) && s.bar.disabledArrows != ESB_DISABLE_BOTH;
    PaintScrollBar(hdc, GeometryOf(hwnd, s), s.bar, s.pressed, enabled);
}

void RedrawNow(HWND hwnd)
{
    if (const ControlState* s = StateOf(hwnd); s && IsWindowVisible(hwnd)) {
        const HDC hdc = GetDC(hwnd);
        Paint(hwnd, hdc, *s);
        ReleaseDC(hwnd, hdc);
    }
}

void Notify(HWND hwnd, WORD code, int position)
{
    if (const HWND parent = GetParent(hwnd)) {
        SendMessageA(parent, IsVertical(hwnd) ? WM_VSCROLL : WM_HSCROLL,
                     MAKEWPARAM(code, static_cast<WORD>(static_cast<unsigned>(position))),
                     reinterpret_cast<LPARAM>(hwnd));
    }
}

class ControlOwner final : public ScrollBarOwner {
public:
    explicit ControlOwner(HWND hwnd)
        : m_hwnd(hwnd)
    {
    }

    ScrollBarState* State() override
    {
        ControlState* s = StateOf(m_hwnd);
        return s ? &s->bar : nullptr;
    }

    ScrollBarGeometry Geometry() override
    {
        const ControlState* s = StateOf(m_hwnd);
        if (!s) {
            return ScrollBarGeometry{};
        }
        ScrollBarGeometry g = GeometryOf(m_hwnd, *s);
        POINT origin{0, 0};
        ClientToScreen(m_hwnd, &origin);
        OffsetRect(&g.bar, origin.x, origin.y);
        const int shift = g.vertical ? origin.y : origin.x;
        g.trackStart += shift;
        g.trackEnd += shift;
        g.thumbStart += shift;
        return g;
    }

    void Redraw(ScrollPart pressed) override
    {
        if (ControlState* s = StateOf(m_hwnd)) {
            s->pressed = pressed;
            RedrawNow(m_hwnd);
        }
    }

    void Notify(WORD code, int position) override { thinwin::Notify(m_hwnd, code, position); }

private:
    HWND m_hwnd;
};

int SetInfo(HWND hwnd, ControlState& s, const SCROLLINFO& info, bool redraw)
{
    ApplyScrollInfo(s.bar, info);
    const int position = s.bar.pos;
    if (redraw) {
        RedrawNow(hwnd);
    }
    return position;
}

// The alignment styles give the bar the standard thickness along one edge of the rectangle it was made with.
void Align(HWND hwnd, const CREATESTRUCTA& cs)
{
    const bool vertical = (cs.style & SBS_VERT) != 0;
    const bool leading = (cs.style & SBS_TOPALIGN) != 0;
    const bool trailing = (cs.style & SBS_BOTTOMALIGN) != 0;
    if (!leading && !trailing) {
        return;
    }
    RECT r{cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy};
    if (vertical) {
        const int width = GetSystemMetrics(SM_CXVSCROLL);
        r = leading ? RECT{r.left, r.top, r.left + width, r.bottom} : RECT{r.right - width, r.top, r.right, r.bottom};
    } else {
        const int height = GetSystemMetrics(SM_CYHSCROLL);
        r = leading ? RECT{r.left, r.top, r.right, r.top + height} : RECT{r.left, r.bottom - height, r.right, r.bottom};
    }
    MoveWindow(hwnd, r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
}

// The keys a focused bar takes, each the code it sends; SB_ENDSCROLL follows when the key comes up.
int KeyCode(WPARAM key)
{
    switch (key) {
    case VK_UP:
    case VK_LEFT: return SB_LINEUP;
    case VK_DOWN:
    case VK_RIGHT: return SB_LINEDOWN;
    case VK_PRIOR: return SB_PAGEUP;
    case VK_NEXT: return SB_PAGEDOWN;
    case VK_HOME: return SB_TOP;
    case VK_END: return SB_BOTTOM;
    default: return -1;
    }
}

LRESULT OnMessage(HWND hwnd, ControlState& s, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: Align(hwnd, *reinterpret_cast<const CREATESTRUCTA*>(lParam)); return 0;
    case WM_ERASEBKGND: return 1; // WM_PAINT covers every pixel
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC hdc = BeginPaint(hwnd, &ps);
        Paint(hwnd, hdc, s);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_TABSTOP) {
            SetFocus(hwnd);
        }
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(hwnd, &p);
        ControlOwner owner(hwnd);
        TrackScrollBar(hwnd, owner, p);
        return 0;
    }
    case WM_KEYDOWN:
        if (const int code = KeyCode(wParam); code >= 0) {
            Notify(hwnd, static_cast<WORD>(code), 0);
        }
        return 0;
    case WM_KEYUP:
        if (KeyCode(wParam) >= 0) {
            Notify(hwnd, SB_ENDSCROLL, 0);
        }
        return 0;
    case SBM_SETPOS: {
        // The previous position where it changed, else zero, as the classic control answers.
        const int previous = s.bar.pos;
        SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, static_cast<int>(wParam), 0};
        return SetInfo(hwnd, s, info, lParam != 0) != previous ? previous : 0;
    }
    case SBM_GETPOS: return s.bar.pos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
        // The previous position where the new range moved it, else zero.
        const int previous = s.bar.pos;
        SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, static_cast<int>(wParam), static_cast<int>(lParam), 0, 0, 0};
        SetInfo(hwnd, s, info, message == SBM_SETRANGEREDRAW);
        return s.bar.pos != previous ? previous : 0;
    }
    case SBM_GETRANGE:
        if (auto* low = reinterpret_cast<LPINT>(wParam)) {
            *low = s.bar.min;
        }
        if (auto* high = reinterpret_cast<LPINT>(lParam)) {
            *high = s.bar.max;
        }
        return 0;
    case SBM_ENABLE_ARROWS:
        if (s.bar.disabledArrows == static_cast<UINT>(wParam)) {
            return FALSE;
        }
        s.bar.disabledArrows = static_cast<UINT>(wParam) & ESB_DISABLE_BOTH;
        RedrawNow(hwnd);
        return TRUE;
    case SBM_SETSCROLLINFO:
        if (const auto* info = reinterpret_cast<const SCROLLINFO*>(lParam)) {
            return SetInfo(hwnd, s, *info, wParam != 0);
        }
        return 0;
    case SBM_GETSCROLLINFO:
        if (auto* info = reinterpret_cast<SCROLLINFO*>(lParam); info && (info->fMask & SIF_ALL)) {
            ReadScrollInfo(s.bar, *info);
            return TRUE;
        }
        return FALSE;
    case SBM_GETSCROLLBARINFO:
        if (auto* info = reinterpret_cast<SCROLLBARINFO*>(lParam); info && info->cbSize == sizeof(SCROLLBARINFO)) {
            ControlOwner owner(hwnd);
            const bool enabled = IsWindowEnabled(hwnd) && s.bar.disabledArrows != ESB_DISABLE_BOTH;
            FillScrollBarInfo(owner.Geometry(), s.bar, s.pressed, IsWindowVisible(hwnd) != FALSE, enabled, *info);
            return TRUE;
        }
        return FALSE;
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

LRESULT CALLBACK ScrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ControlState* s = StateOf(hwnd);
    if (!s) {
        if (message == WM_NCCREATE) {
            SetWindowLongPtrA(hwnd, 0, reinterpret_cast<LONG_PTR>(new ControlState));
        }
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(hwnd, 0, 0);
        delete s;
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    return OnMessage(hwnd, *s, message, wParam, lParam);
}

} // namespace

WNDCLASSA ScrollBarClassInfo()
{
    WNDCLASSA info{};
    // The thumb and arrows are laid out along the whole length, so a resize draws the bar again.
    info.style = CS_DBLCLKS | CS_PARENTDC | CS_HREDRAW | CS_VREDRAW;
    info.lpfnWndProc = ScrollBarProc;
    info.cbWndExtra = sizeof(LONG_PTR);
    info.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    info.lpszClassName = "SCROLLBAR";
    return info;
}

} // namespace thinwin
