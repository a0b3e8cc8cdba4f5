// ScrollBarFrameTests: a window's own bars take their width from the client area, come and go with the range, and
// answer the hit test.
#include "ScrollBarTest.h"

namespace thinwin::test {
namespace {

SIZE ClientSize(HWND w)
{
    RECT r{};
    GetClientRect(w, &r);
    return SIZE{r.right, r.bottom};
}

TEST_F(ScrollBarTest, EachBarTakesItsWidthFromTheClientArea)
{
    HWND plain = OpenWindow(WS_OVERLAPPEDWINDOW);
    HWND both = OpenWindow(WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL);
    const SIZE a = ClientSize(plain);
    const SIZE b = ClientSize(both);
    EXPECT_EQ(b.cx, a.cx - GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(b.cy, a.cy - GetSystemMetrics(SM_CYHSCROLL));
}

struct NeedCase {
    const char* name;
    SCROLLINFO set;
    bool shows;
    bool disabled;
    friend void PrintTo(const NeedCase& row, std::ostream* out) { *out << row.name; }
};

class ScrollBarNeedTest : public ScrollBarTest, public ::testing::WithParamInterface<NeedCase> {};

// A bar with nothing to scroll goes, and gives its width back to the client area with WM_NCCALCSIZE and WM_SIZE;
// SIF_DISABLENOSCROLL keeps it, its arrows disabled.
TEST_P(ScrollBarNeedTest, TheBarFollowsWhetherThereIsAnythingToScroll)
{
    const NeedCase& row = GetParam();
    HWND w = OpenWindow(WS_OVERLAPPEDWINDOW | WS_VSCROLL);
    const SIZE before = ClientSize(w);
    log.Clear();
    SetScrollInfo(w, SB_VERT, &row.set, TRUE);
    const bool shows = (GetWindowLongA(w, GWL_STYLE) & WS_VSCROLL) != 0;
    EXPECT_EQ(shows, row.shows);
    const SIZE after = ClientSize(w);
    EXPECT_EQ(after.cx, before.cx + (row.shows ? 0 : GetSystemMetrics(SM_CXVSCROLL)));
    if (row.shows) {
        EXPECT_EQ(log.Count(WM_SIZE, w), 0u) << log.Describe();
    } else {
        EXPECT_TRUE(log.ContainsInOrder(
            {Msg(WM_NCCALCSIZE).To(w).WParam(TRUE), Msg(WM_SIZE).To(w).LParam(MAKELPARAM(after.cx, after.cy))}));
    }
    // Disabled arrows answer EnableScrollBar as already disabled.
    EXPECT_EQ(EnableScrollBar(w, SB_VERT, ESB_DISABLE_BOTH) == FALSE, row.disabled);
}

SCROLLINFO Info(UINT mask, int min, int max, UINT page)
{
    return SCROLLINFO{sizeof(SCROLLINFO), mask, min, max, page, 0, 0};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollBarNeedTest,
    ::testing::Values(NeedCase{"EmptyRangeHides", Info(SIF_RANGE, 0, 0, 0), false, false},
                      NeedCase{"PageCoveringAllHides", Info(SIF_RANGE | SIF_PAGE, 0, 9, 10), false, false},
                      NeedCase{"SomethingToScrollStays", Info(SIF_RANGE | SIF_PAGE, 0, 10, 10), true, false},
                      NeedCase{"DisableNoScrollKeepsItDisabled", Info(SIF_RANGE | SIF_DISABLENOSCROLL, 0, 0, 0), true,
                               true}),
    RowName());

TEST_F(ScrollBarTest, ARangeGivenToAWindowWithoutBarsShowsOneAndShrinksTheClient)
{
    HWND w = OpenWindow(WS_OVERLAPPEDWINDOW);
    const SIZE before = ClientSize(w);
    log.Clear();
    EXPECT_TRUE(SetScrollRange(w, SB_HORZ, 0, 10, TRUE));
    EXPECT_TRUE(GetWindowLongA(w, GWL_STYLE) & WS_HSCROLL);
    const SIZE after = ClientSize(w);
    EXPECT_EQ(after.cy, before.cy - GetSystemMetrics(SM_CYHSCROLL));
    EXPECT_TRUE(log.ContainsInOrder({Msg(WM_NCCALCSIZE).To(w), Msg(WM_SIZE).To(w)}));

    EXPECT_TRUE(ShowScrollBar(w, SB_BOTH, TRUE));
    EXPECT_EQ(ClientSize(w).cx, before.cx - GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_TRUE(ShowScrollBar(w, SB_BOTH, FALSE));
    EXPECT_EQ(ClientSize(w).cx, before.cx);
    EXPECT_EQ(ClientSize(w).cy, before.cy);
}

TEST_F(ScrollBarTest, TheBarsAnswerTheHitTest)
{
    HWND w = OpenWindow(WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL);
    const RECT v = VerticalBar(w);
    const RECT h = HorizontalBar(w);
    const auto hit = [&](POINT p) { return SendMessageA(w, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)); };
    EXPECT_EQ(hit(POINT{v.left, v.top}), HTVSCROLL);
    EXPECT_EQ(hit(POINT{v.right - 1, v.bottom - 1}), HTVSCROLL);
    EXPECT_EQ(hit(POINT{h.left, h.top}), HTHSCROLL);
    EXPECT_EQ(hit(POINT{h.right - 1, h.bottom - 1}), HTHSCROLL);
    EXPECT_EQ(hit(POINT{v.left - 1, v.top + 5}), HTCLIENT);
    // The corner between the two is the size box of a window with a sizing frame.
    EXPECT_EQ(hit(POINT{v.left + 2, h.top + 2}), HTSIZE);
}

// The bar on the screen, its arrows' length and the thumb's edges from the bar's start, and each part's state.
TEST_F(ScrollBarTest, GetScrollBarInfoDescribesTheBarAndItsParts)
{
    HWND w = OpenWindow(WS_OVERLAPPEDWINDOW | WS_VSCROLL);
    SetScrollPos(w, SB_VERT, 100, TRUE);
    EnableScrollBar(w, SB_VERT, ESB_DISABLE_DOWN);
    SCROLLBARINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetScrollBarInfo(w, OBJID_VSCROLL, &info));
    const RECT v = VerticalBar(w);
    EXPECT_TRUE(EqualRect(&info.rcScrollBar, &v));
    EXPECT_EQ(info.dxyLineButton, GetSystemMetrics(SM_CYVSCROLL));
    const int length = v.bottom - v.top;
    EXPECT_EQ(info.xyThumbBottom, length - info.dxyLineButton) << "at the last position the thumb meets the arrow";
    EXPECT_EQ(info.xyThumbTop, info.xyThumbBottom - GetSystemMetrics(SM_CYVTHUMB));
    EXPECT_EQ(info.rgstate[0], 0u);
    EXPECT_EQ(info.rgstate[1], 0u) << "the up arrow";
    EXPECT_EQ(info.rgstate[4], static_cast<DWORD>(STATE_SYSTEM_INVISIBLE)) << "no track below the thumb";
    EXPECT_EQ(info.rgstate[5], static_cast<DWORD>(STATE_SYSTEM_UNAVAILABLE)) << "the disabled down arrow";

    ASSERT_TRUE(GetScrollBarInfo(w, OBJID_HSCROLL, &info));
    EXPECT_TRUE(info.rgstate[0] & STATE_SYSTEM_INVISIBLE) << "no horizontal bar";
    info.cbSize = 1;
    EXPECT_FALSE(GetScrollBarInfo(w, OBJID_VSCROLL, &info));
}

} // namespace
} // namespace thinwin::test
