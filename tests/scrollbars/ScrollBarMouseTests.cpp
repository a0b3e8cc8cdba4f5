// ScrollBarMouseTests: what a press on each part of a bar tells the window, held and repeated, and a thumb drag.
#include "ScrollBarTest.h"

#include "input/SendInputHelpers.h"

#include <thinwin/backend.h>

namespace thinwin::test {
namespace {

constexpr int kArrow = 16;

void RunClock(unsigned milliseconds)
{
    EXPECT_TRUE(RunHeadlessClockForward(milliseconds));
}

enum class Part { UpArrow, DownArrow, TrackAbove, TrackBelow, LeftArrow, RightArrow, TrackLeft, TrackRight };

struct ClickCase {
    const char* name;
    Part part;
    UINT message;
    WORD code;
    friend void PrintTo(const ClickCase& row, std::ostream* out) { *out << row.name; }
};

class ScrollBarClickTest : public ScrollBarTest, public ::testing::WithParamInterface<ClickCase> {
protected:
    // A point inside the part, with both thumbs at the middle of their range 0 to 100.
    POINT PointOf(HWND w, Part part)
    {
        const RECT v = VerticalBar(w);
        const RECT h = HorizontalBar(w);
        const int vx = (v.left + v.right) / 2;
        const int hy = (h.top + h.bottom) / 2;
        switch (part) {
        case Part::UpArrow: return POINT{vx, v.top + kArrow / 2};
        case Part::DownArrow: return POINT{vx, v.bottom - kArrow / 2};
        case Part::TrackAbove: return POINT{vx, v.top + kArrow + 3};
        case Part::TrackBelow: return POINT{vx, v.bottom - kArrow - 3};
        case Part::LeftArrow: return POINT{h.left + kArrow / 2, hy};
        case Part::RightArrow: return POINT{h.right - kArrow / 2, hy};
        case Part::TrackLeft: return POINT{h.left + kArrow + 3, hy};
        case Part::TrackRight: return POINT{h.right - kArrow - 3, hy};
        }
        return POINT{};
    }
};

// One code for the part, then SB_ENDSCROLL at the release; the bar itself never moves its position.
TEST_P(ScrollBarClickTest, AClickSendsThePartsCodeThenEndScroll)
{
    const ClickCase& row = GetParam();
    HWND w = OpenWindow(WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL);
    SetScrollPos(w, SB_VERT, 50, TRUE);
    SetScrollPos(w, SB_HORZ, 50, TRUE);
    ClearNotes();
    PressWithSteps(PointOf(w, row.part), {});
    const std::vector<ScrollNote> notes = Notes();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].message, row.message);
    EXPECT_EQ(notes[0].code, row.code);
    EXPECT_EQ(notes[0].lParam, 0) << "a window's own bar names no control";
    EXPECT_EQ(notes[1].code, SB_ENDSCROLL);
    EXPECT_EQ(GetScrollPos(w, SB_VERT), 50);
    EXPECT_EQ(GetScrollPos(w, SB_HORZ), 50);
    EXPECT_EQ(GetCapture(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Parts, ScrollBarClickTest,
                         ::testing::Values(ClickCase{"UpArrow", Part::UpArrow, WM_VSCROLL, SB_LINEUP},
                                           ClickCase{"DownArrow", Part::DownArrow, WM_VSCROLL, SB_LINEDOWN},
                                           ClickCase{"TrackAboveTheThumb", Part::TrackAbove, WM_VSCROLL, SB_PAGEUP},
                                           ClickCase{"TrackBelowTheThumb", Part::TrackBelow, WM_VSCROLL, SB_PAGEDOWN},
                                           ClickCase{"LeftArrow", Part::LeftArrow, WM_HSCROLL, SB_LINELEFT},
                                           ClickCase{"RightArrow", Part::RightArrow, WM_HSCROLL, SB_LINERIGHT},
                                           ClickCase{"TrackLeftOfTheThumb", Part::TrackLeft, WM_HSCROLL, SB_PAGELEFT},
                                           ClickCase{"TrackRightOfTheThumb", Part::TrackRight, WM_HSCROLL,
                                                     SB_PAGERIGHT}),
                         RowName());

// Held, the arrow scrolls at the press, once more after the first delay, then at every repeat, and only while the
// pointer stays on it.
TEST_F(ScrollBarTest, AHeldArrowRepeatsAfterTheFirstDelayThenAtTheRepeatRate)
{
    HWND w = OpenWindow(WS_OVERLAPPEDWINDOW | WS_VSCROLL);
    const RECT v = VerticalBar(w);
    const POINT arrow{(v.left + v.right) / 2, v.bottom - kArrow / 2};
    const POINT away{(v.left + v.right) / 2, v.top + 60};
    ClearNotes();
    const DWORD start = GetTickCount();
    PressWithSteps(arrow, {[] { RunClock(199); }, [] { RunClock(1); }, [] { RunClock(50); }, [] { RunClock(50); },
                           [&] { EXPECT_EQ(input::MoveTo(away), 1u); }, [] { RunClock(50); }, [] { RunClock(50); },
                           [&] { EXPECT_EQ(input::MoveTo(arrow), 1u); }, [] { RunClock(50); }});
    const std::vector<ScrollNote> notes = Notes();
    ASSERT_EQ(notes.size(), 6u) << log.Describe();
    const DWORD expected[] = {0, 200, 250, 300, 450};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(notes[i].code, SB_LINEDOWN) << i;
        EXPECT_EQ(notes[i].tick - start, expected[i]) << i;
    }
    EXPECT_EQ(notes[5].code, SB_ENDSCROLL);
}

// The program moves the thumb a page at each code, and the repeat stops once the thumb has come under the pointer.
TEST_F(ScrollBarTest, AHeldPageRepeatsUntilTheThumbReachesThePointer)
{
    HWND w = OpenWindow(WS_OVERLAPPEDWINDOW | WS_VSCROLL);
    MovePagesBy(10);
    const RECT v = VerticalBar(w);
    const int track = (v.bottom - v.top) - 2 * kArrow;
    // Half way down the track: the thumb, 16 long over travel track - 16, covers it from about position 46 on.
    const POINT halfway{(v.left + v.right) / 2, v.top + kArrow + track / 2};
    ClearNotes();
    std::vector<std::function<void()>> steps{[] { RunClock(200); }};
    for (int i = 0; i < 12; ++i) {
        steps.emplace_back([] { RunClock(50); });
    }
    PressWithSteps(halfway, std::move(steps));
    const std::vector<WORD> codes = Codes();
    const int travel = track - kArrow;
    const int thumbTop = kArrow + track / 2 - kArrow;
    int pages = 0;
    // The pages it takes for the thumb's bottom edge to pass the pointer.
    while (kArrow + travel * (10 * pages) / 100 <= thumbTop) {
        ++pages;
    }
    ASSERT_EQ(codes.size(), static_cast<std::size_t>(pages) + 1) << log.Describe();
    EXPECT_EQ(codes.back(), SB_ENDSCROLL);
    EXPECT_EQ(GetScrollPos(w, SB_VERT), 10 * pages);
}

// The thumb follows the pointer with SB_THUMBTRACK, GetScrollInfo answering the track position while the position
// stays; the release ends with SB_THUMBPOSITION at the last track position and SB_ENDSCROLL.
TEST_F(ScrollBarTest, DraggingTheThumbTracksThenSetsThePosition)
{
    HWND w = OpenWindow(WS_OVERLAPPEDWINDOW | WS_VSCROLL);
    const RECT v = VerticalBar(w);
    const int travel = (v.bottom - v.top) - 3 * kArrow; // the track less the thumb
    const int x = (v.left + v.right) / 2;
    const POINT thumb{x, v.top + kArrow + kArrow / 2};
    const auto positionAfter = [&](int moved) { return (moved * 100 + travel / 2) / travel; };
    ClearNotes();
    PressWithSteps(thumb, {[&] {
                               EXPECT_EQ(input::MoveTo(POINT{x, thumb.y + 20}), 1u);
                           },
                           [&] {
                               EXPECT_EQ(input::MoveTo(POINT{x, thumb.y + 40}), 1u);
                           },
                           [&] {
                               EXPECT_EQ(input::MoveTo(POINT{x, thumb.y + 2000}), 1u);
                           }});
    const std::vector<ScrollNote> notes = Notes();
    ASSERT_EQ(notes.size(), 5u) << log.Describe();
    const int first = positionAfter(20);
    const int second = positionAfter(40);
    EXPECT_EQ(notes[0].code, SB_THUMBTRACK);
    EXPECT_EQ(notes[0].position, first);
    EXPECT_EQ(notes[0].trackPos, first);
    EXPECT_EQ(notes[0].pos, 0) << "the program moves the position, not the bar";
    EXPECT_EQ(notes[1].code, SB_THUMBTRACK);
    EXPECT_EQ(notes[1].position, second);
    EXPECT_EQ(notes[2].code, SB_THUMBTRACK);
    EXPECT_EQ(notes[2].position, 100) << "past the end, the last position";
    EXPECT_EQ(notes[3].code, SB_THUMBPOSITION);
    EXPECT_EQ(notes[3].position, 100);
    EXPECT_EQ(notes[4].code, SB_ENDSCROLL);
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_POS | SIF_TRACKPOS, 0, 0, 0, 0, 0};
    ASSERT_TRUE(GetScrollInfo(w, SB_VERT, &si));
    EXPECT_EQ(si.nTrackPos, 0) << "after the drag the track position is the position again";
}

TEST_F(ScrollBarTest, ADisabledArrowTakesNoPress)
{
    HWND w = OpenWindow(WS_OVERLAPPEDWINDOW | WS_VSCROLL);
    EnableScrollBar(w, SB_VERT, ESB_DISABLE_DOWN);
    const RECT v = VerticalBar(w);
    ClearNotes();
    input::ClickAt(POINT{(v.left + v.right) / 2, v.bottom - kArrow / 2});
    DispatchPending();
    EXPECT_TRUE(Notes().empty());
    PressWithSteps(POINT{(v.left + v.right) / 2, v.top + kArrow / 2}, {});
    EXPECT_EQ(Codes(), (std::vector<WORD>{SB_LINEUP, SB_ENDSCROLL})) << "the other arrow still scrolls";
}

class ScrollBarControlTest : public ScrollBarTest {
protected:
    void SetUp() override
    {
        ScrollBarTest::SetUp();
        parent = OpenWindow(WS_OVERLAPPEDWINDOW);
        bar = CreateWindowExA(0, "SCROLLBAR", nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP | SBS_VERT, 20, 20, 16, 150,
                              parent, nullptr, nullptr, nullptr);
        ASSERT_NE(bar, nullptr);
        SetScrollRange(bar, SB_CTL, 0, 100, TRUE);
        SetScrollPos(bar, SB_CTL, 50, TRUE);
        DispatchPending();
        ClearNotes();
    }

    HWND parent = nullptr;
    HWND bar = nullptr;
};

TEST_F(ScrollBarControlTest, TheControlTellsItsParentNamingItself)
{
    PressWithSteps(ScreenPoint(bar, 8, 150 - kArrow / 2), {});
    const std::vector<ScrollNote> notes = Notes();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].message, static_cast<UINT>(WM_VSCROLL));
    EXPECT_EQ(notes[0].code, SB_LINEDOWN);
    EXPECT_EQ(notes[0].lParam, reinterpret_cast<LPARAM>(bar));
    EXPECT_EQ(notes[1].code, SB_ENDSCROLL);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 50);
    EXPECT_EQ(GetFocus(), bar) << "a tab stop takes the focus at a press";
}

TEST_F(ScrollBarControlTest, TheFocusedControlTakesTheKeys)
{
    SetFocus(bar);
    DispatchPending();
    for (const WORD key : {VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_HOME, VK_END}) {
        SendKey(key, false);
        SendKey(key, true);
    }
    DispatchPending();
    EXPECT_EQ(Codes(), (std::vector<WORD>{SB_LINEUP, SB_ENDSCROLL, SB_LINEDOWN, SB_ENDSCROLL, SB_PAGEUP, SB_ENDSCROLL,
                                          SB_PAGEDOWN, SB_ENDSCROLL, SB_TOP, SB_ENDSCROLL, SB_BOTTOM, SB_ENDSCROLL}));
    EXPECT_EQ(SendMessageA(bar, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
}

TEST_F(ScrollBarControlTest, TheControlDescribesItselfToGetScrollBarInfo)
{
    SCROLLBARINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetScrollBarInfo(bar, OBJID_CLIENT, &info));
    RECT r{};
    GetWindowRect(bar, &r);
    EXPECT_TRUE(EqualRect(&info.rcScrollBar, &r));
    // Position 50 of 0 to 100: the thumb half way along its travel.
    const int travel = 150 - 3 * kArrow;
    EXPECT_EQ(info.xyThumbTop, kArrow + travel / 2);
    EXPECT_EQ(info.rgstate[0], 0u);
}

TEST_F(ScrollBarControlTest, AnAlignmentStyleGivesTheStandardThickness)
{
    HWND aligned = CreateWindowExA(0, "SCROLLBAR", nullptr, WS_CHILD | SBS_HORZ | SBS_BOTTOMALIGN, 10, 100, 200, 50,
                                   parent, nullptr, nullptr, nullptr);
    ASSERT_NE(aligned, nullptr);
    RECT r{};
    GetWindowRect(aligned, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.right, 210);
    EXPECT_EQ(r.bottom, 150);
    EXPECT_EQ(r.bottom - r.top, GetSystemMetrics(SM_CYHSCROLL));
}

} // namespace
} // namespace thinwin::test
