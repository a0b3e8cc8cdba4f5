// ScrollInfoTests: what SetScrollInfo and the other scroll bar calls keep and answer, and their errors.
#include "ScrollBarTest.h"

namespace thinwin::test {
namespace {

SCROLLINFO Info(UINT mask, int min = 0, int max = 0, UINT page = 0, int pos = 0)
{
    return SCROLLINFO{sizeof(SCROLLINFO), mask, min, max, page, pos, 0};
}

SCROLLINFO Read(HWND w, int bar)
{
    SCROLLINFO si = Info(SIF_ALL);
    EXPECT_TRUE(GetScrollInfo(w, bar, &si));
    return si;
}

struct ClampCase {
    const char* name;
    SCROLLINFO set;
    int returned;
    int min, max;
    UINT page;
    int pos;
    friend void PrintTo(const ClampCase& row, std::ostream* out) { *out << row.name; }
};

class ScrollInfoClampTest : public ScrollBarTest, public ::testing::WithParamInterface<ClampCase> {};

// The page is held to 0 through max - min + 1 and the position to min through max - max(page - 1, 0); the call
// answers the position it kept.
TEST_P(ScrollInfoClampTest, KeepsPageAndPositionInsideTheRange)
{
    const ClampCase& row = GetParam();
    HWND w = OpenWindow(WS_OVERLAPPEDWINDOW | WS_VSCROLL);
    EXPECT_EQ(SetScrollInfo(w, SB_VERT, &row.set, TRUE), row.returned);
    const SCROLLINFO kept = Read(w, SB_VERT);
    EXPECT_EQ(kept.nMin, row.min);
    EXPECT_EQ(kept.nMax, row.max);
    EXPECT_EQ(kept.nPage, row.page);
    EXPECT_EQ(kept.nPos, row.pos);
    EXPECT_EQ(kept.nTrackPos, row.pos) << "no drag: the track position is the position";
    // The control keeps the same numbers.
    HWND bar = CreateWindowExA(0, "SCROLLBAR", nullptr, WS_CHILD | WS_VISIBLE | SBS_VERT, 10, 10, 16, 150, w, nullptr,
                               nullptr, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(SetScrollInfo(bar, SB_CTL, &row.set, TRUE), row.returned);
    SCROLLINFO got = Info(SIF_ALL);
    ASSERT_TRUE(GetScrollInfo(bar, SB_CTL, &got));
    EXPECT_EQ(got.nMin, row.min);
    EXPECT_EQ(got.nMax, row.max);
    EXPECT_EQ(got.nPage, row.page);
    EXPECT_EQ(got.nPos, row.pos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollInfoClampTest,
    ::testing::Values(ClampCase{"InRange", Info(SIF_ALL, 0, 99, 10, 40), 40, 0, 99, 10, 40},
                      ClampCase{"PositionPastTheLastPage", Info(SIF_ALL, 0, 99, 10, 95), 90, 0, 99, 10, 90},
                      ClampCase{"PositionBelowTheMinimum", Info(SIF_ALL, 10, 50, 0, 3), 10, 10, 50, 0, 10},
                      ClampCase{"NoPageReachesTheMaximum", Info(SIF_ALL, 0, 50, 0, 80), 50, 0, 50, 0, 50},
                      ClampCase{"PageOfOneReachesTheMaximum", Info(SIF_ALL, 0, 50, 1, 80), 50, 0, 50, 1, 50},
                      ClampCase{"PageLargerThanTheRange", Info(SIF_ALL, 0, 9, 500, 5), 0, 0, 9, 10, 0},
                      ClampCase{"NegativeRange", Info(SIF_ALL, -50, -10, 5, -3), -14, -50, -10, 5, -14},
                      ClampCase{"RangeAloneMovesTheOldPosition", Info(SIF_RANGE, 200, 300), 200, 200, 300, 0, 200}),
    RowName());

TEST_F(ScrollBarTest, AWindowBarStartsAtZeroToAHundredAndTheControlEmpty)
{
    HWND w = OpenWindow(WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL);
    for (const int bar : {SB_HORZ, SB_VERT}) {
        const SCROLLINFO si = Read(w, bar);
        EXPECT_EQ(si.nMin, 0);
        EXPECT_EQ(si.nMax, 100);
        EXPECT_EQ(si.nPage, 0u);
        EXPECT_EQ(si.nPos, 0);
    }
    HWND bar =
        CreateWindowExA(0, "SCROLLBAR", nullptr, WS_CHILD | SBS_HORZ, 0, 0, 100, 16, w, nullptr, nullptr, nullptr);
    int low = -1;
    int high = -1;
    EXPECT_TRUE(GetScrollRange(bar, SB_CTL, &low, &high));
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 0);
}

TEST_F(ScrollBarTest, PositionAndRangeCallsAnswerAsDocumented)
{
    HWND w = OpenWindow(WS_OVERLAPPEDWINDOW | WS_VSCROLL);
    EXPECT_TRUE(SetScrollRange(w, SB_VERT, 0, 50, TRUE));
    EXPECT_EQ(SetScrollPos(w, SB_VERT, 20, TRUE), 0) << "the previous position";
    EXPECT_EQ(SetScrollPos(w, SB_VERT, 70, TRUE), 20);
    EXPECT_EQ(GetScrollPos(w, SB_VERT), 50) << "held to the range";
    int low = 0;
    int high = 0;
    EXPECT_TRUE(GetScrollRange(w, SB_VERT, &low, &high));
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 50);

    SetLastError(0);
    EXPECT_FALSE(SetScrollRange(w, SB_VERT, INT_MIN, INT_MAX, TRUE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_SCROLLBAR_RANGE));

    HWND bar =
        CreateWindowExA(0, "SCROLLBAR", nullptr, WS_CHILD | SBS_HORZ, 0, 0, 100, 16, w, nullptr, nullptr, nullptr);
    EXPECT_TRUE(SetScrollRange(bar, SB_CTL, 5, 15, FALSE));
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 5);
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, 12, FALSE), 5);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 12);
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, 12, FALSE), 12) << "the call names the position that stayed";
    // The messages name the old position only where they moved it.
    EXPECT_EQ(SendMessageA(bar, SBM_SETPOS, 12, FALSE), 0);
    EXPECT_EQ(SendMessageA(bar, SBM_SETRANGE, 0, 100), 0);
    EXPECT_EQ(SendMessageA(bar, SBM_SETRANGE, 50, 100), 12);
    EXPECT_EQ(SendMessageA(bar, SBM_SETPOS, 70, FALSE), 50);
}

TEST_F(ScrollBarTest, BadInputGetsTheErrorResult)
{
    HWND w = OpenWindow(WS_OVERLAPPEDWINDOW);
    SCROLLINFO si = Info(SIF_ALL);
    SetLastError(0);
    EXPECT_FALSE(GetScrollInfo(w, SB_VERT, &si));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_SCROLLBARS)) << "a window that never had a bar";
    SetLastError(0);
    EXPECT_EQ(GetScrollPos(w, SB_HORZ), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_SCROLLBARS));

    const HWND gone = reinterpret_cast<HWND>(static_cast<LONG_PTR>(0x7FFF0));
    SetLastError(0);
    EXPECT_EQ(SetScrollInfo(gone, SB_VERT, &si, TRUE), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_FALSE(ShowScrollBar(gone, SB_BOTH, TRUE));

    SCROLLINFO wrongSize = si;
    wrongSize.cbSize = 3;
    SetLastError(0);
    EXPECT_EQ(SetScrollInfo(w, SB_VERT, &wrongSize, TRUE), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(SetScrollInfo(w, SB_VERT, nullptr, TRUE), 0);
    EXPECT_EQ(SetScrollInfo(w, 7, &si, TRUE), 0);
    EXPECT_FALSE(GetScrollRange(w, SB_VERT, nullptr, nullptr));
    EXPECT_FALSE(EnableScrollBar(w, SB_VERT, 0x10));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

// Nonzero where an arrow changed, zero where the arrows already stood as asked.
TEST_F(ScrollBarTest, EnableScrollBarAnswersWhetherAnythingChanged)
{
    HWND w = OpenWindow(WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL);
    EXPECT_FALSE(EnableScrollBar(w, SB_VERT, ESB_ENABLE_BOTH));
    EXPECT_TRUE(EnableScrollBar(w, SB_VERT, ESB_DISABLE_UP));
    EXPECT_FALSE(EnableScrollBar(w, SB_VERT, ESB_DISABLE_UP));
    EXPECT_TRUE(EnableScrollBar(w, SB_BOTH, ESB_DISABLE_BOTH)) << "the horizontal bar changed";
    EXPECT_FALSE(EnableScrollBar(w, SB_BOTH, ESB_DISABLE_BOTH));

    HWND bar =
        CreateWindowExA(0, "SCROLLBAR", nullptr, WS_CHILD | SBS_HORZ, 0, 0, 100, 16, w, nullptr, nullptr, nullptr);
    EXPECT_TRUE(EnableScrollBar(bar, SB_CTL, ESB_DISABLE_LEFT));
    EXPECT_FALSE(EnableScrollBar(bar, SB_CTL, ESB_DISABLE_LEFT));
}

} // namespace
} // namespace thinwin::test
