// EditScrollTests: how a multi-line edit control wraps, keeps the caret in view, shows itself on its scroll bars,
// and scrolls by message, by its bars and by the wheel, telling its parent of the user's scrolling.
#include "EditTest.h"

#include "CheckedInput.h"
#include "WindowText.h"
#include "input/SendInputHelpers.h"

#include <string>
#include <vector>

namespace thinwin::test {
namespace {

// Puts edit controls through wrapping, typing, scroll messages, scroll bars and the wheel, and
// then asks the control itself where its view stands. Vertical positions come from
// EM_GETFIRSTVISIBLELINE and GetScrollInfo, horizontal ones from the bar and EM_POSFROMCHAR. Each
// test makes its own controls with CreateEdit, which empties the log, so the notifications
// compared later come from the scrolling and not from creation. Numbered supplies texts with a
// known line count, which the expected ranges and positions are worked out from.
class EditScrollTest : public EditTest {
protected:
    static std::string Numbered(int lines)
    {
        std::string text;
        for (int i = 0; i < lines; ++i) {
            text += (i ? "\r\nline " : "line ") + std::to_string(i);
        }
        return text;
    }
};

TEST_F(EditScrollTest, WithoutAutoHScrollWordsWrapAtTheWidth)
{
    HWND edit = CreateEdit(ES_MULTILINE, "alpha beta gamma delta epsilon", 90, 120);
    const std::vector<std::string> lines = Lines(edit);
    ASSERT_GT(lines.size(), 1U);
    std::string joined;
    for (const std::string& line : lines) {
        // No word is cut: each line ends with a whole word and its space.
        EXPECT_NE(line.front(), ' ') << line;
        joined += line;
    }
    // The lines are joined with nothing between them, so this also shows that wrapping adds no
    // characters to the text and drops no spaces.
    EXPECT_EQ(joined, "alpha beta gamma delta epsilon");
    // Wider, the same text takes fewer lines; with ES_AUTOHSCROLL it takes one.
    SetWindowPos(edit, nullptr, 0, 0, 300, 120, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_LT(Send(edit, EM_GETLINECOUNT), static_cast<LRESULT>(lines.size()));
    // The second control has its own id and starts at y 150, below the first, which covers 20 to
    // 140.
    HWND unwrapped =
        CreateEdit(ES_MULTILINE | ES_AUTOHSCROLL, "alpha beta gamma delta epsilon", 90, 120, kEditId + 1, 20, 150);
    EXPECT_EQ(Send(unwrapped, EM_GETLINECOUNT), 1);
}

TEST_F(EditScrollTest, TypingPastTheLastLineKeepsTheCaretInView)
{
    HWND edit = CreateEdit(ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL, "", 160, 60);
    Focus(edit);
    for (int i = 0; i < 8; ++i) {
        TypeText("x\n");
    }
    // Eight rounds of "x" and Enter leave nine lines, the last one empty with the caret on it, too
    // many for a control 60 pixels high.
    const LRESULT first = Send(edit, EM_GETFIRSTVISIBLELINE);
    EXPECT_GT(first, 0);
    POINT caret{};
    GetCaretPos(&caret);
    RECT client{};
    GetClientRect(edit, &client);
    EXPECT_GE(caret.y, 0);
    EXPECT_LT(caret.y, client.bottom);
}

TEST_F(EditScrollTest, TypingPastTheRightEdgeScrollsAlong)
{
    HWND edit = CreateEdit(ES_AUTOHSCROLL, "", 60);
    Focus(edit);
    TypeText("abcdefghijklmnopqrstuvwxyz");
    // For a single-line control this message gives the index of the first visible character, not a
    // line, so a value above 0 means the text has moved left.
    EXPECT_GT(Send(edit, EM_GETFIRSTVISIBLELINE), 0);
    POINT caret{};
    GetCaretPos(&caret);
    RECT client{};
    GetClientRect(edit, &client);
    EXPECT_LT(caret.x, client.right);
    Tap(VK_HOME);
    EXPECT_EQ(Send(edit, EM_GETFIRSTVISIBLELINE), 0);
}

TEST_F(EditScrollTest, TheScrollBarShowsTheView)
{
    HWND edit = CreateEdit(ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, Numbered(20).c_str(), 160, 80);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(edit, SB_VERT, &info));
    EXPECT_EQ(info.nMin, 0);
    // The range counts lines from 0, so 20 lines end at 19.
    EXPECT_EQ(info.nMax, 19);
    EXPECT_GT(info.nPage, 0U);
    EXPECT_EQ(info.nPos, 0);
    EXPECT_EQ(Send(edit, EM_LINESCROLL, 0, 5), TRUE);
    EXPECT_EQ(Send(edit, EM_GETFIRSTVISIBLELINE), 5);
    ASSERT_TRUE(GetScrollInfo(edit, SB_VERT, &info));
    EXPECT_EQ(info.nPos, 5);
    // The last line stops at the bottom: there is no scrolling past it.
    Send(edit, EM_LINESCROLL, 0, 100);
    EXPECT_EQ(Send(edit, EM_GETFIRSTVISIBLELINE), static_cast<LRESULT>(20 - info.nPage));
    // EM_SCROLL answers with the lines moved in the low word and TRUE in the high one. Moving up
    // counts as negative, so a page of 4 gives 0xFFFC in the low word.
    EXPECT_EQ(Send(edit, EM_SCROLL, SB_PAGEUP), MAKELRESULT(static_cast<WORD>(-static_cast<short>(info.nPage)), TRUE));
}

TEST_F(EditScrollTest, TheBarsScrollingIsToldToTheParent)
{
    HWND edit = CreateEdit(ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, Numbered(20).c_str(), 160, 80);
    SendMessageA(edit, WM_VSCROLL, SB_LINEDOWN, 0);
    SendMessageA(edit, WM_VSCROLL, SB_PAGEDOWN, 0);
    SendMessageA(edit, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(Notifications(), (std::vector<int>{EN_VSCROLL, EN_VSCROLL, EN_VSCROLL}));
    EXPECT_EQ(Send(edit, EM_GETFIRSTVISIBLELINE), 0);
    // Scrolling that moves nothing is not told.
    log.Clear();
    SendMessageA(edit, WM_VSCROLL, SB_LINEUP, 0);
    EXPECT_TRUE(Notifications().empty());
}

TEST_F(EditScrollTest, TheHorizontalBarScrollsALongLine)
{
    // A horizontal bar asks for long lines as ES_AUTOHSCROLL does: the line is not wrapped.
    const std::string line(80, 'w');
    HWND edit = CreateEdit(ES_MULTILINE | WS_HSCROLL, line.c_str(), 160, 80);
    EXPECT_EQ(Send(edit, EM_GETLINECOUNT), 1);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(edit, SB_HORZ, &info));
    EXPECT_EQ(info.nPos, 0);
    EXPECT_GT(info.nMax, static_cast<int>(info.nPage));
    // Read as a signed short, because the character's x turns negative once it is scrolled out on
    // the left.
    const short before = static_cast<short>(LOWORD(Send(edit, EM_POSFROMCHAR, 0)));
    SendMessageA(edit, WM_HSCROLL, SB_PAGERIGHT, 0);
    EXPECT_EQ(Notifications(), std::vector<int>{EN_HSCROLL});
    ASSERT_TRUE(GetScrollInfo(edit, SB_HORZ, &info));
    EXPECT_EQ(info.nPos, static_cast<int>(info.nPage));
    // The bar's position is in pixels: the first character moves left by exactly nPos.
    EXPECT_EQ(static_cast<short>(LOWORD(Send(edit, EM_POSFROMCHAR, 0))), before - info.nPos);
}

TEST_F(EditScrollTest, TheWheelScrollsByTheSystemsLines)
{
    // The wheel setting belongs to the system and would outlast the test, so it is saved here and
    // put back at the end. The checks in between are EXPECTs, which do not leave the test early.
    UINT saved = 0;
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &saved, 0);
    HWND edit = CreateEdit(ES_MULTILINE | ES_AUTOVSCROLL, Numbered(30).c_str(), 160, 80);
    Focus(edit);
    for (const UINT lines : {3U, 1U}) {
        SystemParametersInfoA(SPI_SETWHEELSCROLLLINES, lines, nullptr, 0);
        Send(edit, EM_LINESCROLL, 0, -100);
        log.Clear();
        const POINT at = ScreenPoint(edit, 10, 10);
        MoveMouseTo(at);
        INPUT wheel = input::MouseAt(at, MOUSEEVENTF_WHEEL);
        wheel.mi.mouseData = static_cast<DWORD>(-WHEEL_DELTA);
        SendInput(1, &wheel, sizeof wheel);
        DispatchPending();
        EXPECT_EQ(Send(edit, EM_GETFIRSTVISIBLELINE), static_cast<LRESULT>(lines));
        // One notch sends one notification, whether it moves three lines or one.
        EXPECT_EQ(Notifications(), std::vector<int>{EN_VSCROLL});
    }
    SystemParametersInfoA(SPI_SETWHEELSCROLLLINES, saved, nullptr, 0);
}

TEST_F(EditScrollTest, ScrollCaretBringsTheCaretBack)
{
    HWND edit = CreateEdit(ES_MULTILINE | ES_AUTOVSCROLL, Numbered(30).c_str(), 160, 80);
    Send(edit, EM_SETSEL, 0, 0);
    Send(edit, EM_LINESCROLL, 0, 10);
    EXPECT_EQ(Send(edit, EM_GETFIRSTVISIBLELINE), 10);
    EXPECT_EQ(Send(edit, EM_SCROLLCARET), TRUE);
    EXPECT_EQ(Send(edit, EM_GETFIRSTVISIBLELINE), 0);
}

} // namespace
} // namespace thinwin::test
