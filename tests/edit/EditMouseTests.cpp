// EditMouseTests: what clicks, drags, double clicks and shift-clicks select in an edit control, the capture a
// press holds, scrolling while dragged past the edge, and the I-beam over the text.
#include "EditTest.h"

#include "CheckedInput.h"
#include "input/SendInputHelpers.h"

#include <thinwin/backend.h>

#include <ostream>
#include <string>

namespace thinwin::test {
namespace {

// The client point of a position as EM_POSFROMCHAR gives it, moved into the line by a pixel or two.
POINT PointOf(HWND edit, int index, int dx = 1)
{
    const LRESULT at = EditTest::Send(edit, EM_POSFROMCHAR, static_cast<WPARAM>(index));
    return POINT{static_cast<short>(LOWORD(at)) + dx, static_cast<short>(HIWORD(at)) + 2};
}

// The middle of the character at the index, between its left edge and the next's.
int MiddleOf(HWND edit, int index)
{
    const int left = PointOf(edit, index, 0).x;
    const int right = PointOf(edit, index + 1, 0).x;
    return (left + right) / 2;
}

class EditMouseTest : public EditTest {};

struct ClickCase {
    const char* name;
    int character;
    int offset; // pixels from the character's middle: left of it is before the character, right of it after
    int caret;
    friend void PrintTo(const ClickCase& row, std::ostream* out) { *out << row.name; }
};

class EditClickTest : public EditTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(EditClickTest, PlacesTheCaretAtTheNearestEdge)
{
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "WWWWWW");
    const POINT at = PointOf(edit, GetParam().character);
    ClickClient(edit, MiddleOf(edit, GetParam().character) + GetParam().offset, at.y);
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(Selection(edit), std::make_pair(GetParam().caret, GetParam().caret));
    POINT caret{};
    GetCaretPos(&caret);
    EXPECT_EQ(caret.x, PointOf(edit, GetParam().caret, 0).x);
}

INSTANTIATE_TEST_SUITE_P(Halves, EditClickTest,
                         ::testing::Values(ClickCase{"LeftHalfOfTheFirst", 0, -2, 0},
                                           ClickCase{"RightHalfOfTheFirst", 0, 2, 1},
                                           ClickCase{"LeftHalfOfTheFourth", 3, -2, 3},
                                           ClickCase{"RightHalfOfTheFourth", 3, 2, 4}));

TEST_F(EditMouseTest, ClickPastTheTextGoesToItsEnd)
{
    HWND edit = CreateEdit(ES_MULTILINE | ES_AUTOHSCROLL, "ab\r\ncd", 160, 80);
    ClickClient(edit, 150, PointOf(edit, 0).y);
    EXPECT_EQ(Selection(edit), std::make_pair(2, 2));
    ClickClient(edit, 150, 70);
    EXPECT_EQ(Selection(edit), std::make_pair(6, 6));
}

TEST_F(EditMouseTest, DragSelectsHoldingTheMouse)
{
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "drag across");
    const POINT from = PointOf(edit, 1);
    const POINT to = PointOf(edit, 7);
    MoveMouseTo(ScreenPoint(edit, from.x, from.y));
    input::PressAt(ScreenPoint(edit, from.x, from.y));
    DispatchPending();
    EXPECT_EQ(GetCapture(), edit);
    input::MoveTo(ScreenPoint(edit, to.x, to.y));
    DispatchPending();
    EXPECT_EQ(Selection(edit), std::make_pair(1, 7));
    // Back over the start and beyond it, the selection turns round its anchor.
    input::MoveTo(ScreenPoint(edit, PointOf(edit, 0).x, from.y));
    DispatchPending();
    EXPECT_EQ(Selection(edit), std::make_pair(0, 1));
    input::ReleaseAt(ScreenPoint(edit, PointOf(edit, 0).x, from.y));
    DispatchPending();
    EXPECT_EQ(GetCapture(), nullptr);
    // Once released, moving selects nothing more.
    input::MoveTo(ScreenPoint(edit, to.x, to.y));
    DispatchPending();
    EXPECT_EQ(Selection(edit), std::make_pair(0, 1));
}

TEST_F(EditMouseTest, DoubleClickSelectsAWord)
{
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "one two three");
    const POINT at = PointOf(edit, 5);
    DoubleClickClient(edit, at.x, at.y);
    EXPECT_EQ(Selection(edit), std::make_pair(4, 7));
    // Held after the second press, a drag takes whole words: into "three" takes all of it.
    const POINT screen = ScreenPoint(edit, at.x, at.y);
    thinwin::test::ClickAt(screen);
    input::PressAt(screen);
    DispatchPending();
    const POINT into = PointOf(edit, 9);
    input::MoveTo(ScreenPoint(edit, into.x, into.y));
    DispatchPending();
    EXPECT_EQ(Selection(edit), std::make_pair(4, 13));
    input::ReleaseAt(ScreenPoint(edit, into.x, into.y));
    DispatchPending();
}

TEST_F(EditMouseTest, ShiftClickExtendsFromTheAnchor)
{
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "abcdefgh");
    const POINT two = PointOf(edit, 2);
    ClickClient(edit, two.x, two.y);
    const POINT six = PointOf(edit, 6);
    ClickClient(edit, six.x, six.y, VK_SHIFT);
    EXPECT_EQ(Selection(edit), std::make_pair(2, 6));
    const POINT one = PointOf(edit, 1);
    ClickClient(edit, one.x, one.y, VK_SHIFT);
    EXPECT_EQ(Selection(edit), std::make_pair(1, 2));
}

TEST_F(EditMouseTest, HeldBelowTheTextItScrollsAndSelectsOn)
{
    std::string text;
    for (int i = 0; i < 30; ++i) {
        text += "line " + std::to_string(i) + "\r\n";
    }
    HWND edit = CreateEdit(ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL, text.c_str(), 160, 60);
    const POINT from = PointOf(edit, 0);
    input::PressAt(ScreenPoint(edit, from.x, from.y));
    DispatchPending();
    input::MoveTo(ScreenPoint(edit, from.x, 80));
    DispatchPending();
    const LRESULT firstAfterMove = Send(edit, EM_GETFIRSTVISIBLELINE);
    EXPECT_GT(firstAfterMove, 0);
    for (int tick = 0; tick < 5; ++tick) {
        ASSERT_TRUE(RunHeadlessClockForward(100));
        DispatchPending();
    }
    EXPECT_GT(Send(edit, EM_GETFIRSTVISIBLELINE), firstAfterMove);
    const auto [start, end] = Selection(edit);
    EXPECT_EQ(start, 0);
    EXPECT_GT(Send(edit, EM_LINEFROMCHAR, static_cast<WPARAM>(end)), Send(edit, EM_GETFIRSTVISIBLELINE));
    input::ReleaseAt(ScreenPoint(edit, from.x, 80));
    DispatchPending();
}

TEST_F(EditMouseTest, TheIBeamShowsOverTheText)
{
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "text");
    MoveMouseTo(ScreenPoint(edit, 5, 5));
    DispatchPending();
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_IBEAM));
    MoveMouseTo(ScreenPoint(parent, 5, 5));
    DispatchPending();
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
}

} // namespace
} // namespace thinwin::test
