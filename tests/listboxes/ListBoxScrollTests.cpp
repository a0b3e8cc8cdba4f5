// ListBoxScrollTests: the integral height, the top index, item rectangles and hit tests, and every way the list
// scrolls: WM_VSCROLL, the wheel, the keys, the selection and a drag past the edge.
#include "ListBoxTest.h"

#include "CheckedInput.h"
#include "input/SendInputHelpers.h"

#include <thinwin/backend.h>

#include <ostream>

namespace thinwin::test {
namespace {

// WM_MOUSEWHEEL's wParam for a turn of the wheel: the signed distance in the high word.
WPARAM Wheel(int delta)
{
    return static_cast<WPARAM>(static_cast<WORD>(static_cast<short>(delta))) << 16;
}

constexpr int kItems = 20;
constexpr int kShown = 5;

class ListBoxScrollTest : public ListBoxTest {
protected:
    // The height of an item in the system font, which every list takes until it is given another.
    int ItemHeight()
    {
        if (m_itemHeight == 0) {
            HWND probe = CreateList(0);
            m_itemHeight = Send(probe, LB_GETITEMHEIGHT);
            DestroyWindow(probe);
        }
        return m_itemHeight;
    }

    // A borderless list of kItems items showing kShown of them whole.
    HWND CreateLongList(DWORD style = 0)
    {
        HWND list = CreateList(style, kShown * ItemHeight());
        for (int i = 0; i < kItems; ++i) {
            const std::string text = "item " + std::to_string(i);
            SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        DispatchPending();
        return list;
    }

    static int ClientHeight(HWND window)
    {
        RECT client{};
        GetClientRect(window, &client);
        return client.bottom;
    }

private:
    int m_itemHeight = 0;
};

struct HeightCase {
    const char* name;
    DWORD style;
    bool shrunk;
    friend void PrintTo(const HeightCase& row, std::ostream* out) { *out << row.name; }
};

class ListBoxIntegralHeightTest : public ListBoxScrollTest, public ::testing::WithParamInterface<HeightCase> {};

// Without LBS_NOINTEGRALHEIGHT the list is made lower, so that no item is cut off at the bottom.
TEST_P(ListBoxIntegralHeightTest, ClientAreaHoldsWholeItems)
{
    const int h = ItemHeight();
    const int border = (GetParam().style & WS_BORDER) ? 2 * GetSystemMetrics(SM_CYBORDER) : 0;
    HWND list = CreateList(GetParam().style, 4 * h + h / 2 + border);
    EXPECT_EQ(ClientHeight(list), GetParam().shrunk ? 4 * h : 4 * h + h / 2);
}

INSTANTIATE_TEST_SUITE_P(Styles, ListBoxIntegralHeightTest,
                         ::testing::Values(HeightCase{"Plain", 0, true}, HeightCase{"Bordered", WS_BORDER, true},
                                           HeightCase{"NoIntegralHeight", LBS_NOINTEGRALHEIGHT, false}),
                         RowName());

TEST_F(ListBoxScrollTest, ResizingRefitsTheList)
{
    const int h = ItemHeight();
    HWND list = CreateList(0, 4 * h);
    SetWindowPos(list, nullptr, 0, 0, kWidth, 6 * h + h / 2, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(ClientHeight(list), 6 * h);
    HWND exact = CreateList(LBS_NOINTEGRALHEIGHT, 4 * h);
    SetWindowPos(exact, nullptr, 0, 0, kWidth, 6 * h + h / 2, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(ClientHeight(exact), 6 * h + h / 2);
}

TEST_F(ListBoxScrollTest, AnotherItemHeightRefitsTheList)
{
    HWND list = CreateList(0, 100);
    EXPECT_EQ(Send(list, LB_SETITEMHEIGHT, 0, 0), LB_ERR);
    EXPECT_EQ(Send(list, LB_SETITEMHEIGHT, 0, 256), LB_ERR);
    EXPECT_EQ(Send(list, LB_SETITEMHEIGHT, 0, 30), LB_OKAY);
    EXPECT_EQ(Send(list, LB_GETITEMHEIGHT), 30);
    EXPECT_EQ(ClientHeight(list), 90);
}

// The items take the height of the font they are given.
TEST_F(ListBoxScrollTest, FontSetsTheItemHeight)
{
    HWND list = CreateList(0, 100);
    const auto font = reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    HDC dc = GetDC(list);
    const HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(list, dc);
    EXPECT_EQ(Send(list, LB_GETITEMHEIGHT), metrics.tmHeight);
}

TEST_F(ListBoxScrollTest, TopIndexMovesTheItemRectangles)
{
    HWND list = CreateLongList();
    const int h = ItemHeight();
    EXPECT_EQ(Send(list, LB_SETTOPINDEX, 3), LB_OKAY);
    EXPECT_EQ(Send(list, LB_GETTOPINDEX), 3);
    const struct {
        int index;
        int top;
    } rows[] = {{3, 0}, {5, 2 * h}, {0, -3 * h}, {19, 16 * h}};
    for (const auto& row : rows) {
        RECT item{};
        EXPECT_NE(SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(row.index), reinterpret_cast<LPARAM>(&item)),
                  LB_ERR);
        EXPECT_EQ(item.top, row.top) << row.index;
        EXPECT_EQ(item.bottom, row.top + h) << row.index;
        EXPECT_EQ(item.left, 0);
        EXPECT_EQ(item.right, kWidth);
    }
    RECT item{};
    EXPECT_EQ(SendMessageA(list, LB_GETITEMRECT, kItems, reinterpret_cast<LPARAM>(&item)), LB_ERR);
    EXPECT_EQ(SendMessageA(list, LB_GETITEMRECT, 0, 0), LB_ERR);
    // The last page stays full: the top goes no lower than the item that shows the last one at the bottom.
    EXPECT_EQ(Send(list, LB_SETTOPINDEX, 19), LB_OKAY);
    EXPECT_EQ(Send(list, LB_GETTOPINDEX), kItems - kShown);
    EXPECT_EQ(Send(list, LB_SETTOPINDEX, kItems), LB_ERR);
    EXPECT_EQ(Send(list, LB_GETTOPINDEX), kItems - kShown);
}

// A list made with WS_VSCROLL shows on its bar how far it is scrolled, the bar there only while there is more than
// a page, and the bar's own arrow scrolls it.
TEST_F(ListBoxScrollTest, ItsScrollBarShowsTheTopAndScrollsTheList)
{
    HWND list = CreateLongList(WS_VSCROLL);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(list, SB_VERT, &info));
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nMax, kItems - 1);
    EXPECT_EQ(info.nPage, static_cast<UINT>(kShown));
    EXPECT_EQ(info.nPos, 0);
    RECT client{};
    GetClientRect(list, &client);
    EXPECT_EQ(client.right, kWidth - GetSystemMetrics(SM_CXVSCROLL)) << "the bar takes its width from the items";

    Send(list, LB_SETTOPINDEX, 7);
    ASSERT_TRUE(GetScrollInfo(list, SB_VERT, &info));
    EXPECT_EQ(info.nPos, 7);

    // A click on the bar's lower arrow, at the bottom of its column.
    RECT window{};
    GetWindowRect(list, &window);
    ClickAt(POINT{window.right - (GetSystemMetrics(SM_CXVSCROLL) / 2), window.bottom - 4});
    DispatchPending();
    EXPECT_EQ(Send(list, LB_GETTOPINDEX), 8);
    ASSERT_TRUE(GetScrollInfo(list, SB_VERT, &info));
    EXPECT_EQ(info.nPos, 8);

    // With everything in sight there is nothing to scroll, and the bar goes.
    Send(list, LB_RESETCONTENT);
    AddItems(list, {"one", "two"});
    EXPECT_EQ(GetWindowLongA(list, GWL_STYLE) & WS_VSCROLL, 0);
    GetClientRect(list, &client);
    EXPECT_EQ(client.right, kWidth);
}

struct ScrollCase {
    const char* name;
    WPARAM request;
    int top;
    friend void PrintTo(const ScrollCase& row, std::ostream* out) { *out << row.name; }
};

class ListBoxVScrollTest : public ListBoxScrollTest, public ::testing::WithParamInterface<ScrollCase> {};

// From a top of 5; a page is one item less than the list shows, so that one item stays in sight.
TEST_P(ListBoxVScrollTest, RequestMovesTheTop)
{
    HWND list = CreateLongList();
    Send(list, LB_SETTOPINDEX, 5);
    EXPECT_EQ(Send(list, WM_VSCROLL, GetParam().request), 0);
    EXPECT_EQ(Send(list, LB_GETTOPINDEX), GetParam().top);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ListBoxVScrollTest,
    ::testing::Values(ScrollCase{"LineUp", SB_LINEUP, 4}, ScrollCase{"LineDown", SB_LINEDOWN, 6},
                      ScrollCase{"PageUp", SB_PAGEUP, 1}, ScrollCase{"PageDown", SB_PAGEDOWN, 9},
                      ScrollCase{"ThumbTrack", MAKEWPARAM(SB_THUMBTRACK, 12), 12},
                      ScrollCase{"ThumbPosition", MAKEWPARAM(SB_THUMBPOSITION, 2), 2},
                      ScrollCase{"ThumbPastTheEnd", MAKEWPARAM(SB_THUMBTRACK, 40), kItems - kShown},
                      ScrollCase{"Top", SB_TOP, 0}, ScrollCase{"Bottom", SB_BOTTOM, kItems - kShown},
                      ScrollCase{"EndScroll", SB_ENDSCROLL, 5}),
    RowName());

TEST_F(ListBoxScrollTest, WheelScrollsThreeLinesANotch)
{
    HWND list = CreateLongList();
    SendMessageA(list, WM_MOUSEWHEEL, Wheel(-WHEEL_DELTA), 0);
    EXPECT_EQ(Send(list, LB_GETTOPINDEX), 3);
    SendMessageA(list, WM_MOUSEWHEEL, Wheel(-2 * WHEEL_DELTA), 0);
    EXPECT_EQ(Send(list, LB_GETTOPINDEX), 9);
    // Half a notch each way waits for the other half.
    SendMessageA(list, WM_MOUSEWHEEL, Wheel(WHEEL_DELTA / 2), 0);
    EXPECT_EQ(Send(list, LB_GETTOPINDEX), 9);
    SendMessageA(list, WM_MOUSEWHEEL, Wheel(WHEEL_DELTA / 2), 0);
    EXPECT_EQ(Send(list, LB_GETTOPINDEX), 6);
}

// A notch scrolls the lines the user's setting says, or a page where the setting is a page a notch.
TEST_F(ListBoxScrollTest, WheelFollowsTheScrollLinesSetting)
{
    HWND list = CreateLongList();
    ASSERT_TRUE(SystemParametersInfoA(SPI_SETWHEELSCROLLLINES, 1, nullptr, 0));
    SendMessageA(list, WM_MOUSEWHEEL, Wheel(-WHEEL_DELTA), 0);
    EXPECT_EQ(Send(list, LB_GETTOPINDEX), 1);
    ASSERT_TRUE(SystemParametersInfoA(SPI_SETWHEELSCROLLLINES, WHEEL_PAGESCROLL, nullptr, 0));
    SendMessageA(list, WM_MOUSEWHEEL, Wheel(-WHEEL_DELTA), 0);
    EXPECT_EQ(Send(list, LB_GETTOPINDEX), 1 + kShown - 1);
    ASSERT_TRUE(SystemParametersInfoA(SPI_SETWHEELSCROLLLINES, 3, nullptr, 0));
}

TEST_F(ListBoxScrollTest, SelectingScrollsTheItemIntoView)
{
    HWND list = CreateLongList();
    EXPECT_EQ(Send(list, LB_SETCURSEL, 12), 12);
    EXPECT_EQ(Send(list, LB_GETTOPINDEX), 12 - kShown + 1);
    EXPECT_EQ(Send(list, LB_SETCURSEL, 2), 2);
    EXPECT_EQ(Send(list, LB_GETTOPINDEX), 2);
}

TEST_F(ListBoxScrollTest, KeysScrollWithTheCaret)
{
    HWND list = CreateLongList();
    SetFocus(list);
    DispatchPending();
    Tap(VK_NEXT);
    EXPECT_EQ(Send(list, LB_GETCURSEL), kShown - 1);
    EXPECT_EQ(Send(list, LB_GETTOPINDEX), 0);
    Tap(VK_NEXT);
    EXPECT_EQ(Send(list, LB_GETCURSEL), 2 * (kShown - 1));
    EXPECT_EQ(Send(list, LB_GETTOPINDEX), kShown - 1);
    Tap(VK_END);
    EXPECT_EQ(Send(list, LB_GETTOPINDEX), kItems - kShown);
    Tap(VK_PRIOR);
    EXPECT_EQ(Send(list, LB_GETCURSEL), kItems - kShown);
    Tap(VK_HOME);
    EXPECT_EQ(Send(list, LB_GETTOPINDEX), 0);
}

// Held below the list, the pointer takes the selection down a line with each move, scrolling as it goes.
TEST_F(ListBoxScrollTest, DraggingPastTheBottomScrolls)
{
    HWND list = CreateLongList();
    const POINT last = ItemPoint(list, kShown - 1);
    MoveMouseTo(last);
    ASSERT_EQ(input::PressAt(last), 1u);
    DispatchPending();
    const POINT below = ScreenPoint(list, 10, ClientHeight(list) + 10);
    MoveMouseTo(below);
    DispatchPending();
    EXPECT_EQ(Send(list, LB_GETCURSEL), kShown);
    EXPECT_EQ(Send(list, LB_GETTOPINDEX), 1);
    MoveMouseTo(POINT{below.x + 1, below.y + 1});
    DispatchPending();
    EXPECT_EQ(Send(list, LB_GETCURSEL), kShown + 1);
    EXPECT_EQ(Send(list, LB_GETTOPINDEX), 2);
    const POINT above = ScreenPoint(list, 10, -5);
    MoveMouseTo(above);
    DispatchPending();
    EXPECT_EQ(Send(list, LB_GETCURSEL), 1);
    EXPECT_EQ(Send(list, LB_GETTOPINDEX), 1);
    ASSERT_EQ(input::ReleaseAt(above), 1u);
    DispatchPending();
    EXPECT_EQ(GetCapture(), nullptr);
}

// Held still below the list, the pointer keeps taking the selection down a line at each tick of the press's
// timer, until the button comes up.
TEST_F(ListBoxScrollTest, PointerHeldBelowKeepsScrolling)
{
    HWND list = CreateLongList();
    // Let go at the end however the test ends, so that the next tests find the clock running.
    struct HeldClock {
        HeldClock()
            : held(HoldHeadlessClock(true))
        {
        }
        ~HeldClock() { HoldHeadlessClock(false); }
        HeldClock(const HeldClock&) = delete;
        HeldClock& operator=(const HeldClock&) = delete;
        bool held;
    } clock;
    ASSERT_TRUE(clock.held);
    const POINT last = ItemPoint(list, kShown - 1);
    MoveMouseTo(last);
    ASSERT_EQ(input::PressAt(last), 1u);
    DispatchPending();
    MoveMouseTo(ScreenPoint(list, 10, ClientHeight(list) + 10));
    DispatchPending();
    EXPECT_EQ(Send(list, LB_GETCURSEL), kShown);
    for (int tick = 1; tick <= 3; ++tick) {
        ASSERT_TRUE(RunHeadlessClockForward(100));
        DispatchPending();
        EXPECT_EQ(Send(list, LB_GETCURSEL), kShown + tick);
        EXPECT_EQ(Send(list, LB_GETTOPINDEX), 1 + tick);
    }
    POINT at{};
    GetCursorPos(&at);
    ASSERT_EQ(input::ReleaseAt(at), 1u);
    DispatchPending();
    const int released = Send(list, LB_GETCURSEL);
    ASSERT_TRUE(RunHeadlessClockForward(500));
    DispatchPending();
    EXPECT_EQ(Send(list, LB_GETCURSEL), released);
    EXPECT_EQ(GetCapture(), nullptr);
}

struct PointCase {
    const char* name;
    int x;
    int y; // in items from the client area's top
    int item;
    int outside;
    friend void PrintTo(const PointCase& row, std::ostream* out) { *out << row.name; }
};

class ListBoxItemFromPointTest : public ListBoxScrollTest, public ::testing::WithParamInterface<PointCase> {};

// Six items in a list that shows five, scrolled to its last page: "b" at the top, "f" at the bottom.
TEST_P(ListBoxItemFromPointTest, NearestItemAndWhetherOutside)
{
    HWND list = CreateList(0, kShown * ItemHeight());
    AddItems(list, {"a", "b", "c", "d", "e", "f"});
    Send(list, LB_SETTOPINDEX, 1);
    const int h = ItemHeight();
    const PointCase& row = GetParam();
    const auto answer =
        static_cast<DWORD>(SendMessageA(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(row.x, row.y * h + h / 2)));
    EXPECT_EQ(LOWORD(answer), row.item);
    EXPECT_EQ(HIWORD(answer), row.outside);
}

INSTANTIATE_TEST_SUITE_P(Points, ListBoxItemFromPointTest,
                         ::testing::Values(PointCase{"First", 5, 0, 1, 0}, PointCase{"Last", 5, 4, 5, 0},
                                           PointCase{"RightOfTheList", ListBoxTest::kWidth + 5, 1, 2, 1},
                                           PointCase{"BelowTheList", 5, kShown + 2, 5, 1}),
                         RowName());

} // namespace
} // namespace thinwin::test
