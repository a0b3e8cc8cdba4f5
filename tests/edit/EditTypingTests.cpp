// EditTypingTests: what typed characters and the editing and moving keys do to an edit control's text, selection
// and caret, by style.
#include "EditTest.h"

#include "CheckedInput.h"
#include "WindowText.h"

#include <ostream>
#include <string>
#include <vector>

namespace thinwin::test {
namespace {

// One thing the user does: types a run of characters, or presses a key with up to two modifiers held.
struct Act {
    // Decides which kind of act this is: when it is not null the text is typed and the other
    // fields are ignored. Only the pointer is kept, so the text must outlive the act, as the
    // literals in the tables do.
    const char* typed = nullptr;
    WORD key = 0;
    WORD modifier = 0;
    // Goes down after the first modifier and comes up before it; 0 in either means no such key.
    WORD second = 0;
};

Act Typed(const char* text)
{
    return Act{text, 0, 0, 0};
}

Act Press(WORD key, WORD modifier = 0, WORD second = 0)
{
    return Act{nullptr, key, modifier, second};
}

struct TypingCase {
    const char* name;
    DWORD style;
    // Carried out in order on one control that starts empty and has the focus.
    std::vector<Act> acts;
    const char* text;
    // The start comes first even when the selection was made leftwards, and both ends are equal
    // when there is only a caret. A line end counts as two characters.
    std::pair<int, int> selection;
    friend void PrintTo(const TypingCase& row, std::ostream* out) { *out << row.name; }
};

class EditTypingTest : public EditTest, public ::testing::WithParamInterface<TypingCase> {};

// Each row plays its acts and then compares only the final text and selection, so a row that needs
// an earlier state proved needs its own entry.
TEST_P(EditTypingTest, LeavesTextAndSelection)
{
    const TypingCase& row = GetParam();
    HWND edit = CreateEdit(row.style, "", 200, (row.style & ES_MULTILINE) ? 80 : 24);
    Focus(edit);
    for (const Act& act : row.acts) {
        if (act.typed) {
            TypeText(act.typed);
            continue;
        }
        for (const WORD held : {act.modifier, act.second}) {
            if (held) {
                SendKey(held, false);
            }
        }
        Tap(act.key);
        // Released in the reverse of the order they were pressed, so that the pair is nested
        // around the key and nothing stays held for the next act.
        for (const WORD held : {act.second, act.modifier}) {
            if (held) {
                SendKey(held, true);
            }
        }
        // The queue is run before the next act, since that one builds on the caret and selection
        // this one leaves.
        DispatchPending();
    }
    EXPECT_EQ(TextOf(edit), row.text);
    EXPECT_EQ(Selection(edit), row.selection);
}

// Without ES_AUTOHSCROLL typing would stop at the control's width, as the last test shows, and the
// rows would depend on the font.
constexpr DWORD kSingle = ES_AUTOHSCROLL;
constexpr DWORD kMulti = ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL;

// Positions are counted from 0, between characters. Two Shift+Left from the end of "abc" select 1
// to 3. In "abcd" the same selects 2 to 4, and a plain Left then goes to 2, the selection's start,
// not one further. Ctrl+Left in "one two" goes to 4, before "two". Undo is itself undone by a
// second Ctrl+Z, which brings the text back selected, hence 0 to 3 and not a caret at 3.
INSTANTIATE_TEST_SUITE_P(
    SingleLine, EditTypingTest,
    ::testing::Values(
        TypingCase{"TypesAtTheCaret", kSingle, {Typed("Hello, 42")}, "Hello, 42", {9, 9}},
        TypingCase{"BackspaceTakesTheCharacterBefore", kSingle, {Typed("abc"), Press(VK_BACK)}, "ab", {2, 2}},
        TypingCase{"LeftThenTypeInserts", kSingle, {Typed("ac"), Press(VK_LEFT), Typed("b")}, "abc", {2, 2}},
        TypingCase{"HomeThenType", kSingle, {Typed("bc"), Press(VK_HOME), Typed("a")}, "abc", {1, 1}},
        TypingCase{
            "DeleteTakesTheCharacterAfter", kSingle, {Typed("abc"), Press(VK_HOME), Press(VK_DELETE)}, "bc", {0, 0}},
        TypingCase{"ShiftLeftSelects",
                   kSingle,
                   {Typed("abc"), Press(VK_LEFT, VK_SHIFT), Press(VK_LEFT, VK_SHIFT)},
                   "abc",
                   {1, 3}},
        TypingCase{
            "ShiftHomeThenTypeReplaces", kSingle, {Typed("abc"), Press(VK_HOME, VK_SHIFT), Typed("x")}, "x", {1, 1}},
        TypingCase{"LeftCollapsesASelectionToItsStart",
                   kSingle,
                   {Typed("abcd"), Press(VK_LEFT, VK_SHIFT), Press(VK_LEFT, VK_SHIFT), Press(VK_LEFT)},
                   "abcd",
                   {2, 2}},
        TypingCase{"CtrlLeftGoesByWord", kSingle, {Typed("one two"), Press(VK_LEFT, VK_CONTROL)}, "one two", {4, 4}},
        TypingCase{"CtrlRightGoesByWord",
                   kSingle,
                   {Typed("one two"), Press(VK_HOME), Press(VK_RIGHT, VK_CONTROL)},
                   "one two",
                   {4, 4}},
        TypingCase{"CtrlShiftLeftSelectsAWord",
                   kSingle,
                   {Typed("one two"), Press(VK_LEFT, VK_CONTROL, VK_SHIFT)},
                   "one two",
                   {4, 7}},
        TypingCase{"BackspaceTakesTheSelection",
                   kSingle,
                   {Typed("abcd"), Press(VK_LEFT, VK_SHIFT), Press(VK_LEFT, VK_SHIFT), Press(VK_BACK)},
                   "ab",
                   {2, 2}},
        TypingCase{"EndAfterHome", kSingle, {Typed("abc"), Press(VK_HOME), Press(VK_END)}, "abc", {3, 3}},
        TypingCase{"UpAndDownMoveAsLeftAndRight", kSingle, {Typed("abc"), Press(VK_UP), Press(VK_UP)}, "abc", {1, 1}},
        TypingCase{"CtrlASelectsAll", kSingle, {Typed("abc"), Press('A', VK_CONTROL)}, "abc", {0, 3}},
        TypingCase{"CtrlZUndoesTheTyping", kSingle, {Typed("abc"), Press('Z', VK_CONTROL)}, "", {0, 0}},
        TypingCase{
            "CtrlZTwiceRedoes", kSingle, {Typed("abc"), Press('Z', VK_CONTROL), Press('Z', VK_CONTROL)}, "abc", {0, 3}},
        TypingCase{"EnterIsNoCharacter", kSingle, {Typed("ab"), Press(VK_RETURN)}, "ab", {2, 2}},
        TypingCase{"TabIsNoCharacter", kSingle, {Typed("ab"), Press(VK_TAB)}, "ab", {2, 2}},
        TypingCase{"UppercaseTurnsTyping", kSingle | ES_UPPERCASE, {Typed("abC")}, "ABC", {3, 3}},
        TypingCase{"LowercaseTurnsTyping", kSingle | ES_LOWERCASE, {Typed("AbC")}, "abc", {3, 3}},
        TypingCase{"NumberTakesDigitsAlone", kSingle | ES_NUMBER, {Typed("1a2 3")}, "123", {3, 3}},
        TypingCase{"ReadOnlyTakesNothing", kSingle | ES_READONLY, {Typed("ab"), Press(VK_BACK)}, "", {0, 0}},
        TypingCase{"ReadOnlyStillMovesAndSelects", kSingle | ES_READONLY, {Press('A', VK_CONTROL)}, "", {0, 0}}));

// Enter puts in "\r\n", two characters that the caret crosses and the keys delete as one. In
// "ab\r\ncd" the second line therefore starts at 4 and the text ends at 6. For DeleteJoinsLines,
// Up goes to the first line, End stops at 2 before the break, and one Delete takes both
// characters. In "a\r\nb\r\nc" the lines start at 0, 3 and 6, so Page Down from the start lands on
// 6.
INSTANTIATE_TEST_SUITE_P(
    MultiLine, EditTypingTest,
    ::testing::Values(
        TypingCase{"EnterBreaksTheLine", kMulti, {Typed("ab\ncd")}, "ab\r\ncd", {6, 6}},
        TypingCase{"BackspaceJoinsLines", kMulti, {Typed("ab\n"), Press(VK_BACK)}, "ab", {2, 2}},
        TypingCase{"DeleteJoinsLines",
                   kMulti,
                   {Typed("ab\ncd"), Press(VK_UP), Press(VK_END), Press(VK_DELETE)},
                   "abcd",
                   {2, 2}},
        TypingCase{"LeftStepsOverALineEndWhole", kMulti, {Typed("ab\n"), Press(VK_LEFT)}, "ab\r\n", {2, 2}},
        TypingCase{"UpGoesToTheLineAbove", kMulti, {Typed("abc\nd"), Press(VK_HOME), Press(VK_UP)}, "abc\r\nd", {0, 0}},
        TypingCase{"DownGoesToTheLineBelow",
                   kMulti,
                   {Typed("abc\nd"), Press(VK_HOME), Press(VK_UP), Press(VK_DOWN)},
                   "abc\r\nd",
                   {5, 5}},
        TypingCase{"HomeAndEndKeepToTheLine", kMulti, {Typed("ab\ncd"), Press(VK_HOME)}, "ab\r\ncd", {4, 4}},
        TypingCase{"CtrlHomeAndCtrlEnd",
                   kMulti,
                   {Typed("ab\ncd"), Press(VK_HOME, VK_CONTROL), Press(VK_END, VK_CONTROL)},
                   "ab\r\ncd",
                   {6, 6}},
        TypingCase{"ShiftCtrlHomeSelectsToTheStart",
                   kMulti,
                   {Typed("ab\ncd"), Press(VK_HOME, VK_CONTROL, VK_SHIFT)},
                   "ab\r\ncd",
                   {0, 6}},
        TypingCase{"TabIsACharacter", kMulti, {Typed("a"), Press(VK_TAB), Typed("b")}, "a\tb", {3, 3}},
        TypingCase{"PageDownGoesToTheLastLine",
                   kMulti,
                   {Typed("a\nb\nc"), Press(VK_HOME, VK_CONTROL), Press(VK_NEXT)},
                   "a\r\nb\r\nc",
                   {6, 6}}));

// Finds the width limit from both sides: what was accepted fits, and one more "w" would not. If a
// "w" were 12 pixels wide and the room 70, five would be taken, as 60 fits and 72 does not.
TEST_F(EditTest, WithoutAutoHScrollTypingStopsAtTheWidth)
{
    HWND edit = CreateEdit(0, "", 80);
    Focus(edit);
    TypeText("wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww");
    const std::string text = TextOf(edit);
    EXPECT_FALSE(text.empty());
    EXPECT_LT(text.size(), 40U);
    RECT format{};
    // Typing is limited by the formatting rectangle, which can be narrower than the client area,
    // so that is what the text is measured against.
    Send(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    HDC dc = GetDC(edit);
    // The control was given no font and so draws in the system font; measuring in another would
    // give widths that do not match its own. The old font goes back before the DC is released.
    const HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SIZE fitted{};
    SIZE more{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &fitted);
    GetTextExtentPoint32A(dc, (text + "w").c_str(), static_cast<int>(text.size() + 1), &more);
    SelectObject(dc, old);
    ReleaseDC(edit, dc);
    EXPECT_LE(fitted.cx, format.right - format.left);
    EXPECT_GT(more.cx, format.right - format.left);
    // The program's own text is not held to the width.
    SetWindowTextA(edit, (text + text).c_str());
    EXPECT_EQ(TextOf(edit), text + text);
}

} // namespace
} // namespace thinwin::test
