// ScrollBarTracking: the modal loop of a mouse press on a scroll bar: repeating arrows and pages, dragging the thumb.
#include "controls/ScrollBarTracking.h"

#include <windowsx.h>

namespace thinwin {
namespace {

int Along(const ScrollBarGeometry& g, POINT p)
{
    return g.vertical ? p.y : p.x;
}

bool ArrowDisabled(const ScrollBarState& s, ScrollPart part)
{
    return (part == ScrollPart::LineUp && (s.disabledArrows & ESB_DISABLE_LTUP)) ||
           (part == ScrollPart::LineDown && (s.disabledArrows & ESB_DISABLE_RTDN));
}

class Tracking {
public:
    Tracking(HWND captureWindow, ScrollBarOwner& owner)
        : m_window(captureWindow)
        , m_owner(owner)
    {
    }

    void Run(POINT screen)
    {
        ScrollBarState* s = m_owner.State();
        if (!s) {
            return;
        }
        m_start = m_owner.Geometry();
        m_part = PartAt(m_start, screen);
        if (m_part == ScrollPart::None || ArrowDisabled(*s, m_part)) {
            return;
        }
        SetCapture(m_window);
        if (m_part == ScrollPart::Thumb) {
            s->tracking = true;
            s->trackPos = s->pos;
            m_grab = Along(m_start, screen) - m_start.thumbStart;
            m_owner.Redraw(ScrollPart::Thumb);
        } else {
            m_last = screen;
            m_owner.Redraw(m_part);
            m_timer = SetTimer(nullptr, 0, kScrollFirstDelay, nullptr);
            m_owner.Notify(ScrollCodeOf(m_part), 0);
        }
        Loop();
        Finish();
    }

private:
    void Loop()
    {
        for (;;) {
            if (!m_owner.State() || GetCapture() != m_window) {
                return;
            }
            MSG msg;
            const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
            if (got == 0) {
                // The quit message belongs to the program's own loop.
                PostQuitMessage(static_cast<int>(msg.wParam));
                return;
            }
            if (got < 0 || !m_owner.State() || GetCapture() != m_window) {
                return;
            }
            if (msg.message == WM_TIMER && !msg.hwnd && msg.wParam == m_timer && m_timer) {
                Repeat();
                continue;
            }
            if (msg.hwnd == m_window && (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP)) {
                POINT p{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
                ClientToScreen(m_window, &p);
                Follow(p);
                if (msg.message == WM_LBUTTONUP) {
                    if (m_part == ScrollPart::Thumb) {
                        if (const ScrollBarState* s = m_owner.State()) {
                            m_owner.Notify(SB_THUMBPOSITION, s->trackPos);
                        }
                    }
                    return;
                }
                continue;
            }
            // Other mouse input waits for the press to end; everything else carries on.
            if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) {
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }

    // An arrow or a page goes on scrolling while the pointer stays on it; a page part shrinks as the program moves
    // the thumb towards the pointer, and stops once the thumb reaches it.
    void Repeat()
    {
        SetTimer(nullptr, m_timer, kScrollRepeatDelay, nullptr);
        if (PartAt(m_owner.Geometry(), m_last) == m_part) {
            m_owner.Notify(ScrollCodeOf(m_part), 0);
        }
    }

    void Follow(POINT p)
    {
        ScrollBarState* s = m_owner.State();
        if (!s) {
            return;
        }
        if (m_part != ScrollPart::Thumb) {
            m_last = p;
            const bool on = PartAt(m_owner.Geometry(), p) == m_part;
            if (on != m_shownPressed) {
                m_shownPressed = on;
                m_owner.Redraw(on ? m_part : ScrollPart::None);
            }
            return;
        }
        const int position = PositionForThumb(m_start, *s, Along(m_start, p) - m_grab);
        if (position == s->trackPos) {
            return;
        }
        s->trackPos = position;
        m_owner.Redraw(ScrollPart::Thumb);
        m_owner.Notify(SB_THUMBTRACK, position);
    }

    void Finish()
    {
        if (m_timer) {
            KillTimer(nullptr, m_timer);
        }
        if (GetCapture() == m_window) {
            ReleaseCapture();
        }
        if (ScrollBarState* s = m_owner.State()) {
            s->tracking = false;
            m_owner.Redraw(ScrollPart::None);
            m_owner.Notify(SB_ENDSCROLL, 0);
        }
    }

    HWND m_window;
    ScrollBarOwner& m_owner;
    ScrollBarGeometry m_start;
    ScrollPart m_part = ScrollPart::None;
    UINT_PTR m_timer = 0;
    POINT m_last{};
    int m_grab = 0;
    bool m_shownPressed = true;
};

} // namespace

void TrackScrollBar(HWND captureWindow, ScrollBarOwner& owner, POINT screen)
{
    Tracking(captureWindow, owner).Run(screen);
}

} // namespace thinwin
