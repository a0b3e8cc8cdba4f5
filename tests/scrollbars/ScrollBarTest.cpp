// ScrollBarTest: the window, its scroll notes and the screen points of the scroll bar suite.
#include "ScrollBarTest.h"

#include "IdleSteps.h"
#include "RecordingClass.h"
#include "input/SendInputHelpers.h"

#include <thinwin/backend.h>

namespace thinwin::test {

void ScrollBarTest::SetUp()
{
    HeadlessWindowTest::SetUp();
    className = TrackClass(UniqueClassName("ScrollBarTest"));
    // The repeat delays are checked to the millisecond, so only the test moves the clock.
    ASSERT_TRUE(HoldHeadlessClock(true));
    ASSERT_NE(RegisterRecordingClass(className, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), nullptr, CS_DBLCLKS), 0);
    log.SetHandler([this](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_VSCROLL || message == WM_HSCROLL) {
            // A control names itself; a window's own bar names nothing.
            SCROLLINFO si{sizeof(SCROLLINFO), SIF_POS | SIF_TRACKPOS, 0, 0, 0, 0, 0};
            if (lParam) {
                GetScrollInfo(reinterpret_cast<HWND>(lParam), SB_CTL, &si);
            } else {
                GetScrollInfo(hwnd, message == WM_VSCROLL ? SB_VERT : SB_HORZ, &si);
            }
            m_notes.push_back(
                ScrollNote{message, LOWORD(wParam), HIWORD(wParam), lParam, GetTickCount(), si.nTrackPos, si.nPos});
            if (m_pageStep && message == WM_VSCROLL && !lParam && LOWORD(wParam) == SB_PAGEDOWN) {
                SetScrollPos(hwnd, SB_VERT, si.nPos + m_pageStep, TRUE);
            }
            return 0;
        }
        return std::nullopt;
    });
}

void ScrollBarTest::TearDown()
{
    EXPECT_TRUE(HoldHeadlessClock(false));
    log.SetHandler(nullptr);
    CloseWindows();
    HeadlessWindowTest::TearDown();
}

HWND ScrollBarTest::OpenWindow(DWORD style, DWORD exStyle)
{
    HWND w = OpenTopLevel(className, "scroll", style | WS_VISIBLE, 100, 100, 300, 240, exStyle);
    EXPECT_NE(w, nullptr);
    DispatchPending();
    return w;
}

RECT ScrollBarTest::ScreenClient(HWND window)
{
    RECT r{};
    GetClientRect(window, &r);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

RECT ScrollBarTest::VerticalBar(HWND window)
{
    const RECT c = ScreenClient(window);
    return RECT{c.right, c.top, c.right + GetSystemMetrics(SM_CXVSCROLL), c.bottom};
}

RECT ScrollBarTest::HorizontalBar(HWND window)
{
    const RECT c = ScreenClient(window);
    return RECT{c.left, c.bottom, c.right, c.bottom + GetSystemMetrics(SM_CYHSCROLL)};
}

COLORREF ScrollBarTest::ScreenPixelOf(HWND window, POINT screen)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    const HDC dc = GetWindowDC(window);
    const COLORREF c = GetPixel(dc, screen.x - outer.left, screen.y - outer.top);
    ReleaseDC(window, dc);
    return c;
}

void ScrollBarTest::PressWithSteps(POINT screen, std::vector<std::function<void()>> steps)
{
    MoveMouseTo(screen);
    DispatchPending();
    steps.emplace_back([] {
        POINT at{};
        GetCursorPos(&at);
        EXPECT_EQ(input::ReleaseAt(at), 1u);
    });
    IdleSteps idle(std::move(steps));
    EXPECT_EQ(input::PressAt(screen), 1u);
    DispatchPending();
}

std::vector<WORD> ScrollBarTest::Codes() const
{
    std::vector<WORD> codes;
    codes.reserve(m_notes.size());
    for (const ScrollNote& n : m_notes) {
        codes.push_back(n.code);
    }
    return codes;
}

} // namespace thinwin::test
